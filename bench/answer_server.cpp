/*
 * Loopback HTTP server for the benchmark. The constructor binds a kernel-chosen loopback port,
 * records it, and starts a thread that accepts one connection at a time. For each connection the
 * thread reads up to the end of the request headers, sends the small or large answer whole, and
 * closes it. The destructor raises the stop flag, shuts the listener down to wake the waiting
 * accept, joins the thread, and only then closes the socket.
 */
#include "bench/answer_server.h"

#include "bench/scratch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessary::bench {

AnswerServer::AnswerServer(QByteArray small, QByteArray large)
    : small_(std::move(small)), large_(std::move(large))
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    Check(listener_ >= 0, "cannot make the server's socket");
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so bind takes any free port, and getsockname writes the chosen one
    // back into `address`.
    socklen_t length = sizeof address;
    Check(bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0
            && listen(listener_, 16) == 0
            && getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0,
        "cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

AnswerServer::~AnswerServer()
{
    // The flag is set before the shutdown, so the accept that fails afterwards is followed by the
    // loop seeing the flag and leaving.
    stopping_ = true;
    // Wakes the accept that the thread waits in.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void AnswerServer::Serve()
{
    while (!stopping_) {
        const int connection = accept(listener_, nullptr, nullptr);
        // A failed accept, including the one the shutdown causes, goes back to check the stop
        // flag.
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void AnswerServer::Answer(int connection)
{
    QByteArray request;
    char bytes[4096];
    // Only the headers are awaited; any body is ignored. A peer that closes before the blank line
    // gets no answer.
    while (!request.contains("\r\n\r\n")) {
        const ssize_t got = recv(connection, bytes, sizeof bytes, 0);
        if (got <= 0)
            return;
        request.append(bytes, got);
    }
    // Only a request line beginning "GET /small " gets the small answer; any other request,
    // malformed ones included, gets the large one.
    const QByteArray& answer = request.startsWith("GET /small ") ? small_ : large_;
    // Room for the whole answer, so that it goes out without waiting for the reader.
    const int room = int(answer.size());
    setsockopt(connection, SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    // send may take only part of the buffer, so the loop continues from the offset reached.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE.
    for (qsizetype sent = 0; sent < answer.size();) {
        const ssize_t n = send(
            connection, answer.constData() + sent, size_t(answer.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += n;
    }
}

QByteArray Answer(const QByteArray& body)
{
    // For a body of "abc" the header reads "Content-Length: 3", followed by the blank line and the
    // body.
    return "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace tessary::bench
