#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <thread>

namespace tessary::bench {

// An HTTP server on loopback, in a thread of its own: it answers every request for the path
// "/small" with the small answer and every other with the large one, then closes the connection.
// The answers are made before the first request, so that serving one costs only the sending.
class AnswerServer {
public:
    AnswerServer(QByteArray small, QByteArray large);
    ~AnswerServer();
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    void Serve();
    void Answer(int connection);

    const QByteArray small_, large_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_ { false };
    std::thread thread_;
};

// An answer of status 200 with a length header.
QByteArray Answer(const QByteArray& body);

} // namespace tessary::bench
