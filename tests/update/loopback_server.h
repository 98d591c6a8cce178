#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <random>

namespace tessary::test {

// A server on loopback that answers each connection with a scripted answer, written in chunks of
// random size with a turn of the event loop between them, so that the client meets its answer
// cut at every kind of place.
class LoopbackServer {
public:
    // What the server does once the answer is out.
    enum class Ending {
        Close, // closes the connection
        KeepOpen, // waits for the client to close
        Endless, // goes on sending body bytes until the client closes
        AtOnce, // closes as soon as the connection stands, sending nothing
    };
    struct Script {
        QByteArray answer;
        Ending ending = Ending::Close;
        int maxChunk = 64;
        // The answer stops after these many bytes until Release() is called (-1: never stops).
        qsizetype pauseAt = -1;
    };

    LoopbackServer();
    std::uint16_t Port() const { return server_.serverPort(); }
    void Play(Script script, std::uint32_t seed);
    // Sends the rest of an answer that is paused.
    void Release();

    // What the last connection saw.
    const QByteArray& Request() const { return request_; }
    bool Paused() const { return paused_; }
    // The connection has ended, and who ended it.
    bool Ended() const { return ended_; }
    bool ClientClosedFirst() const { return ended_ && !serverClosed_; }
    qint64 BytesSent() const { return sent_; }

private:
    void Accept();
    void Answer();
    void SendNext();
    void Finish();

    QTcpServer server_;
    QPointer<QTcpSocket> peer_;
    Script script_;
    std::mt19937 random_;
    QByteArray request_;
    qsizetype next_ = 0;
    qint64 sent_ = 0;
    bool answering_ = false, paused_ = false, ended_ = false, serverClosed_ = false;
};

// A port on loopback that nothing listens on.
std::uint16_t ClosedPort();

} // namespace tessary::test
