#include "platform/net/tcp_socket.h"

#include <QNetworkProxy>
#include <QObject>
#include <QTcpSocket>

#include <algorithm>

namespace platform {

namespace {

constexpr std::int32_t Code(QAbstractSocket::SocketError error)
{
    return std::int32_t(error) + 1;
}

} // namespace

// One connection: the Qt socket and the way back to the TCPSocket that started it. The link
// drops that way back when the connection is closed, so that nothing Qt still has queued for it
// can reach a socket that has moved on or is gone.
struct TCPSocket::Link : QObject {
    explicit Link(TCPSocket* o) : owner(o), socket(new QTcpSocket(this)) { }

    TCPSocket* owner;
    QTcpSocket* socket;
    // Calls of this link into its owner that are under way; the link cannot be deleted then.
    int busy = 0;
    bool ended = false;

    // Runs a step of the owner as event code, with the owner kept alive through it.
    template<class F> void Call(F step)
    {
        if (!owner)
            return;
        const Ref<TCPSocket> keep(owner);
        ++busy;
        RunEventCode([&] { step(*owner); });
        if (--busy == 0 && !owner)
            deleteLater();
    }

    // Qt reports an end from inside reads and from inside connectToHost; the event waits for
    // the event loop, so that it never arrives in the middle of a call into the socket.
    void End(std::int32_t code)
    {
        if (!owner || ended)
            return;
        ended = true;
        QMetaObject::invokeMethod(
            this,
            [this, code] {
                Call([code](TCPSocket& s) {
                    s.lastError_ = code;
                    s.HandleError();
                });
            },
            Qt::QueuedConnection);
    }
};

TCPSocket::TCPSocket(Window& owner) : Control(owner) { }

TCPSocket::~TCPSocket()
{
    Close();
}

void TCPSocket::Connect()
{
    Close();
    lastError_ = 0;
    Link* link = link_ = new Link(this);
    QTcpSocket* socket = link->socket;
    QObject::connect(socket, &QAbstractSocket::connected, link,
        [link] { link->Call([](TCPSocket& s) { s.HandleConnected(); }); });
    QObject::connect(socket, &QIODevice::readyRead, link,
        [link] { link->Call([](TCPSocket& s) { s.HandleDataAvailable(); }); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, link,
        [link](QAbstractSocket::SocketError error) { link->End(Code(error)); });
    QObject::connect(socket, &QAbstractSocket::disconnected, link,
        [link] { link->End(Code(QAbstractSocket::RemoteHostClosedError)); });
    if (port_ < 1 || port_ > 65535) {
        link->End(Code(QAbstractSocket::UnsupportedSocketOperationError));
        return;
    }
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(address_, quint16(port_));
}

void TCPSocket::Close()
{
    held_.clear();
    Link* link = std::exchange(link_, nullptr);
    if (!link)
        return;
    link->owner = nullptr;
    link->socket->abort();
    if (link->busy == 0)
        delete link;
}

void TCPSocket::Purge()
{
    held_.clear();
    if (link_)
        link_->socket->skip(link_->socket->bytesAvailable());
}

void TCPSocket::Write(QByteArrayView bytes)
{
    if (!IsConnected())
        return;
    link_->socket->write(bytes.data(), bytes.size());
    link_->socket->flush();
}

qint64 TCPSocket::Waiting() const
{
    return held_.size() + (link_ ? link_->socket->bytesAvailable() : 0);
}

QByteArray TCPSocket::Lookahead()
{
    if (link_)
        ReadInto(held_, link_->socket->bytesAvailable());
    return held_;
}

QByteArray TCPSocket::Read(qint64 count)
{
    QByteArray bytes;
    ReadInto(bytes, count);
    return bytes;
}

QByteArray TCPSocket::ReadAll()
{
    return Read(Waiting());
}

qint64 TCPSocket::ReadInto(QByteArray& buffer, qint64 count)
{
    qint64 taken = 0;
    if (&buffer != &held_ && !held_.isEmpty() && count > 0) {
        taken = std::min<qint64>(count, held_.size());
        buffer.append(held_.constData(), taken);
        held_.remove(0, taken);
    }
    if (!link_)
        return taken;
    const qint64 want = std::min(count - taken, link_->socket->bytesAvailable());
    if (want <= 0)
        return taken;
    const qsizetype size = buffer.size();
    // Room grows geometrically when no size was reserved, so that a long body costs no more
    // than a few moves.
    if (size + want > buffer.capacity())
        buffer.reserve(std::max<qsizetype>(size + want, buffer.capacity() * 2));
    buffer.resize(size + want);
    const qint64 got = std::max<qint64>(link_->socket->read(buffer.data() + size, want), 0);
    buffer.resize(size + got);
    return taken + got;
}

bool TCPSocket::IsConnected() const
{
    return link_ && link_->socket->state() == QAbstractSocket::ConnectedState;
}

void TCPSocket::CloseControl()
{
    Close();
    Connected.Unbind();
    DataAvailable.Unbind();
    Error.Unbind();
    Control::CloseControl();
}

std::span<const PropertyDef> TCPSocket::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&TCPSocket::SetAddress, &TCPSocket::Address>("Address"),
        Prop<&TCPSocket::SetPort, &TCPSocket::Port>("Port"),
    };
    static const std::vector<PropertyDef> table = Join({ Control::Properties(), own });
    return table;
}

} // namespace platform
