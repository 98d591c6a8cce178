/*
 * Plays a scripted HTTP answer to a client over loopback. Accept resets the per-connection state
 * and wires each new socket; once the request's header block has arrived, SendNext writes the
 * answer in random-size chunks, rescheduling itself through the event loop, until the pause point
 * or the end, where Finish applies the script's ending. Play must come before the client connects,
 * and all state the test reads belongs to the latest connection.
 */
#include "tests/update/loopback_server.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tessary::test {

LoopbackServer::LoopbackServer()
{
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { Accept(); });
}

void LoopbackServer::Play(Script script, std::uint32_t seed)
{
    script_ = std::move(script);
    random_.seed(seed);
}

void LoopbackServer::Accept()
{
    // Drains every pending connection. A newer connection aborts the older one, whose handlers
    // then ignore it through the peer_ comparison.
    while (QTcpSocket* peer = server_.nextPendingConnection()) {
        if (peer_)
            peer_->abort();
        peer_ = peer;
        request_.clear();
        next_ = 0;
        sent_ = 0;
        answering_ = paused_ = ended_ = serverClosed_ = false;
        QObject::connect(peer, &QTcpSocket::disconnected, peer, [this, peer] {
            if (peer == peer_)
                ended_ = true;
            peer->deleteLater();
        });
        // serverClosed_ is set before closing so that ClientClosedFirst stays false, and readyRead
        // is never wired, so nothing is sent.
        if (script_.ending == Ending::AtOnce) {
            serverClosed_ = true;
            peer->close();
            continue;
        }
        QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
            if (peer != peer_)
                return;
            request_ += peer->readAll();
            if (!answering_ && request_.contains("\r\n\r\n")) {
                answering_ = true;
                SendNext();
            }
        });
        // Endless only: once the scripted answer is all out, each write that leaves the buffer
        // under 256 KiB queues another body block through SendNext and Finish.
        QObject::connect(peer, &QTcpSocket::bytesWritten, peer, [this, peer] {
            if (peer == peer_ && script_.ending == Ending::Endless && next_ == script_.answer.size()
                && peer->bytesToWrite() < (1 << 18))
                SendNext();
        });
    }
}

void LoopbackServer::SendNext()
{
    if (!peer_ || ended_ || paused_)
        return;
    const qsizetype left = script_.answer.size() - next_;
    if (left == 0) {
        Finish();
        return;
    }
    // Example: with maxChunk 64, 10 bytes left, next_ 0 and pauseAt 1, the size is clipped to 1,
    // and paused_ is then set.
    qsizetype size = std::uniform_int_distribution<qsizetype>(1, script_.maxChunk)(random_);
    size = std::min(size, left);
    if (script_.pauseAt >= 0 && next_ < script_.pauseAt)
        size = std::min(size, script_.pauseAt - next_);
    sent_ += peer_->write(script_.answer.constData() + next_, size);
    peer_->flush();
    next_ += size;
    if (next_ == script_.pauseAt) {
        paused_ = true;
        return;
    }
    // A zero timer lets the client run between chunks; with peer_ as context, the call is dropped
    // if the socket is deleted.
    QTimer::singleShot(0, peer_, [this] { SendNext(); });
}

void LoopbackServer::Release()
{
    paused_ = false;
    // Clearing pauseAt stops further clipping and keeps next_ from ever matching it again.
    script_.pauseAt = -1;
    SendNext();
}

void LoopbackServer::Finish()
{
    switch (script_.ending) {
    case Ending::Close:
        serverClosed_ = true;
        peer_->disconnectFromHost();
        break;
    case Ending::Endless:
        if (peer_->bytesToWrite() < (1 << 18)) {
            const QByteArray body(1 << 16, 'x');
            sent_ += peer_->write(body);
        }
        break;
    default:
        break;
    }
}

// The system hands the probe a free port, and the port is released when probe is destroyed on
// return.
std::uint16_t ClosedPort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    return probe.serverPort();
}

} // namespace tessary::test
