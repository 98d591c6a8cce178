// The TCP socket control: its layout properties, the byte operations and its three events, with
// the remote end's close reported as the end of the connection. (Closing its window is tested
// with the HTTP client that the update window holds.)

#include "platform/net/tcp_socket.h"
#include "platform/window.h"
#include "tests/support/fixture.h"
#include "ui/stream.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace tessary::test {
namespace {

using platform::TCPSocket;

// Records the events of one socket, in order.
struct Probe {
    QStringList events;
    QByteArray seenInData;
    void Connected(TCPSocket&) { events << "Connected"; }
    void DataAvailable(TCPSocket& socket)
    {
        events << "DataAvailable";
        seenInData = socket.Lookahead();
    }
    void Error(TCPSocket& socket) { events << "Error " + QString::number(socket.LastErrorCode()); }
};

class TcpSocketTest : public TessaryTest {
protected:
    void SetUp() override
    {
        TessaryTest::SetUp();
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server,
            [this] { peer = server.nextPendingConnection(); });
        // Held by a window by name, its address and port set by a layout stream.
        window->AddControl(QStringLiteral("sock"), window->New<TCPSocket>());
        ui::StreamWriter stream;
        stream.String("Address", "127.0.0.1").Int32("Port", server.serverPort());
        platform::SetProperties(*Socket(), stream.Bytes());
        Socket()->Connected.Bind(&probe, &Probe::Connected);
        Socket()->DataAvailable.Bind(&probe, &Probe::DataAvailable);
        Socket()->Error.Bind(&probe, &Probe::Error);
    }

    platform::Ref<TCPSocket> Socket() const { return window->ControlAs<TCPSocket>(u"sock"); }

    QTcpServer server;
    QPointer<QTcpSocket> peer;
    platform::Ref<platform::Window> window { new platform::Window };
    Probe probe;
};

TEST_F(TcpSocketTest, BytesBothWaysAndTheRemoteCloseEndsTheConnection)
{
    EXPECT_EQ(Socket()->Address(), "127.0.0.1");
    Socket()->Connect();
    ASSERT_TRUE(WaitFor([&] { return Socket()->IsConnected() && peer; }));
    EXPECT_EQ(probe.events, QStringList { "Connected" });

    Socket()->Write("ping\r\n");
    ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() == 6; }));
    EXPECT_EQ(peer->readAll(), "ping\r\n");

    peer->write("abc\r\ndef");
    ASSERT_TRUE(WaitFor([&] { return probe.seenInData == "abc\r\ndef"; }));
    // Looking leaves the bytes in place; reading takes them.
    EXPECT_EQ(Socket()->Lookahead(), "abc\r\ndef");
    EXPECT_EQ(Socket()->Read(3), "abc");
    EXPECT_EQ(Socket()->ReadAll(), "\r\ndef");
    EXPECT_EQ(Socket()->ReadAll(), "");

    peer->write("tail");
    peer->disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return probe.events.last().startsWith(u"Error"); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.events.last(),
        "Error " + QString::number(int(QAbstractSocket::RemoteHostClosedError) + 1));
    EXPECT_EQ(probe.events.count(probe.events.last()), 1);
    EXPECT_FALSE(Socket()->IsConnected());
    // What arrived before the end can still be read.
    EXPECT_EQ(Socket()->ReadAll(), "tail");
}

TEST_F(TcpSocketTest, ARefusedConnectionIsOneError)
{
    const quint16 port = server.serverPort();
    server.close();
    Socket()->SetPort(port);
    Socket()->Connect();
    EXPECT_TRUE(probe.events.isEmpty()) << "no event inside Connect";
    ASSERT_TRUE(WaitFor([&] { return !probe.events.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.events,
        QStringList {
            "Error " + QString::number(int(QAbstractSocket::ConnectionRefusedError) + 1) });
    EXPECT_NE(Socket()->LastErrorCode(), 0);
}

} // namespace
} // namespace tessary::test
