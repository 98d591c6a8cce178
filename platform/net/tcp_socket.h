#pragma once

#include "platform/controls.h"
#include "platform/event.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QObject;
class QTcpSocket;

namespace platform {

// A TCP connection that a window holds by name like its other controls, though it has no widget.
// Bytes are taken as they are. Events come from the event loop, never from inside a call into
// the socket, so a handler may read, write or close freely.
class TCPSocket : public Control {
public:
    explicit TCPSocket(Window& owner);
    ~TCPSocket() override;

    QString Address() const { return address_; }
    void SetAddress(QString v) { address_ = std::move(v); }
    std::int32_t Port() const { return port_; }
    void SetPort(std::int32_t v) { port_ = v; }

    // Starts connecting to Address and Port; Connected or Error follows.
    void Connect();
    // Ends the connection; no event of it follows.
    void Close();
    // Discards every waiting byte.
    void Purge();
    // Sends the bytes at once.
    void Write(QByteArrayView bytes);
    // Every waiting byte, left in place.
    QByteArray Lookahead();
    // Up to `count` waiting bytes, taken.
    QByteArray Read(qint64 count);
    // Every waiting byte, taken.
    QByteArray ReadAll();
    // Appends up to `count` waiting bytes to `buffer` and returns how many: the bytes go
    // straight into the buffer's room, so reserve it when the size is known.
    qint64 ReadInto(QByteArray& buffer, qint64 count);
    bool IsConnected() const;
    // 0 while nothing failed; else 1 + the number of Qt's QAbstractSocket::SocketError. The
    // remote end closing gives the code of QAbstractSocket::RemoteHostClosedError.
    std::int32_t LastErrorCode() const { return lastError_; }

    // The connection is established.
    Event<void(TCPSocket&)> Connected;
    // Bytes are waiting.
    Event<void(TCPSocket&)> DataAvailable;
    // The connection could not be made, or it has ended (whoever ended it but this side).
    Event<void(TCPSocket&)> Error;

    // The window closes: the connection ends and no event reaches the window any more.
    void CloseControl() override;
    std::span<const PropertyDef> Properties() const override;

protected:
    // What the socket does at each of its events; the base raises the events above. A subclass
    // that speaks a protocol over the connection overrides them.
    virtual void HandleConnected() { Connected.Raise(*this); }
    virtual void HandleDataAvailable() { DataAvailable.Raise(*this); }
    virtual void HandleError() { Error.Raise(*this); }

private:
    struct Link;
    qint64 Waiting() const;

    QString address_;
    std::int32_t port_ = 0;
    std::int32_t lastError_ = 0;
    // The connection under way, or null; it outlives this object until Qt lets it go.
    Link* link_ = nullptr;
    // Bytes looked at but not yet taken; they come before the connection's own.
    QByteArray held_;
};

} // namespace platform
