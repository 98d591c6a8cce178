// The HTTP client against a real server on loopback: the request it sends, how it takes scripted
// answers apart whatever chunks they arrive in, when it delivers, and how it ends.

#include "tests/support/fixture.h"
#include "tests/update/fetch_window.h"
#include "tests/update/loopback_server.h"

#include <QCoreApplication>

namespace tessary::test {
namespace {

using Ending = LoopbackServer::Ending;
using update::HTTPSocket;

// %1 is replaced by the server's port at run time, both in this URL and in the expected request.
const QString kUrl = QStringLiteral("http://127.0.0.1:%1/Updates/tessary.xml");
const QByteArray kRequest = "GET /Updates/tessary.xml HTTP/1.0\r\nAccept: */*\r\n"
                            "Accept-Language: en\r\nHost: 127.0.0.1:%1\r\n\r\n";

// One scripted answer and what the client must report for it; the cases fill these fields in
// declaration order, so a case that sets url, request or serverPortIsDefault also spells out every
// field before them.
struct FetchCase {
    const char* name;
    LoopbackServer::Script script;
    // What arrives: the status, the headers (null when no block arrived) and the content.
    std::int32_t status = 200;
    bool hasHeaders = true;
    QString content;
    std::vector<std::pair<QString, QString>> values = {};
    int contentSize = -1; // for long bodies: their size, every character an "x"
    // Set where the client must close first: when a Content-Length is reached or a 1 MiB cut ends
    // the read while the server keeps the connection open.
    bool clientClosesFirst = false;
    // The URL fetched (%1: the server's port) and the request the server must see.
    QString url = kUrl;
    QByteArray request = kRequest;
    // When set, the server's port becomes the socket's default port, so a URL without a port still
    // reaches the loopback server.
    bool serverPortIsDefault = false;
};

// Adds the blank line that ends the head, so Head("") gives just the status line and the blank
// line.
QByteArray Head(const QByteArray& lines)
{
    return "HTTP/1.0 200 OK\r\n" + lines + "\r\n";
}

std::vector<FetchCase> Cases()
{
    // For example, the first case sends Content-Length 5 with eight body bytes and expects
    // "12345", and the repeated-header case expects a lookup of a fourth Set-Cookie to give an
    // empty value.
    std::vector<FetchCase> cases {
        { "length 5 with 8 body bytes: 5 taken, the client closes",
            { Head("Content-Length: 5\r\n") + "12345678", Ending::KeepOpen }, 200, true, "12345",
            { { "content-length", "5" } }, -1, true },
        { "no length: every byte until the server closes",
            { Head("Content-Type: text/xml\r\n") + QByteArray(500, 'x'), Ending::Close }, 200, true,
            {}, { { "Content-Type", "text/xml" } }, 500 },
        { "length 0 counts as none", { Head("Content-length: 0\r\n") + "body", Ending::Close }, 200,
            true, "body" },
        { "a length the server never reaches: what arrived",
            { Head("Content-Length: 100\r\n") + "short", Ending::Close }, 200, true, "short" },
        { "LF-only head",
            { "HTTP/1.0 200 OK\nServer: t\nContent-Length: 4\n\nbody", Ending::KeepOpen }, 200,
            true, "body", { { "Server", "t" } }, -1, true },
        { "CR-only head", { "HTTP/1.0 302 Moved\rServer: t\r\rbody", Ending::Close }, 302, true,
            "body", { { "Server", "t" } } },
        { "folded header joined by one space",
            { Head("X-Long: first\r\n  second\r\n\tthird\r\nX-Next: n\r\n") + "b", Ending::Close },
            200, true, "b", { { "X-Long", "first second third" }, { "X-Next", "n" } } },
        { "repeated headers under counter names",
            { Head("Set-Cookie: a\r\nset-cookie:b\r\nSET-COOKIE:  c\r\n"), Ending::Close }, 200,
            true, "",
            { { "Set-Cookie", "a" }, { "Set-Cookie:1", "b" }, { "set-cookie:2", "c" },
                { "Set-Cookie:3", "" } } },
        { "404 with its page",
            { "HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", Ending::KeepOpen },
            404, true, "not found", {}, -1, true },
        { "status line without a number", { "HTTP/1.0 OK\r\n\r\nx", Ending::Close }, 0, true, "x" },
        { "the server closes at once", { "", Ending::AtOnce }, 0, false, "" },
        { "a head that never ends", { "HTTP/1.0 200 OK\r\nServer: t\r\n", Ending::Close }, 0, false,
            "" },
        { "a head that never ends is cut at 1 MiB",
            { "HTTP/1.0 200 OK\r\nServer: t\r\n", Ending::Endless, 4096 }, 0, false, "", {}, -1,
            true },
        // Chunks cut multi-byte characters anywhere: the body is decoded whole, once.
        { "a UTF-8 body", { Head("") + "caf\xc3\xa9 \xe2\x82\xac \xf0\x9d\x84\x9e", Ending::Close },
            200, true, QStringLiteral("caf\u00e9 \u20ac \U0001D11E") },
        { "a body that is no UTF-8 is read as Latin-1",
            { Head("") + "caf\xe9 \xc3\xa9 \xff!", Ending::Close }, 200, true,
            QStringLiteral("caf\u00e9 \u00c3\u00a9 \u00ff!") },
        { "a Latin-1 header value",
            { Head("Server: Jos\xe9\r\nX-Mark: \xa9 1999\r\n") + "b", Ending::Close }, 200, true,
            "b",
            { { "Server", QStringLiteral("Jos\u00e9") },
                { "X-Mark", QStringLiteral("\u00a9 1999") } } },
        { "an endless body is cut at 1 MiB", { Head(""), Ending::Endless, 4096 }, 200, true, {}, {},
            HTTPSocket::kMaxBody, true },
        { "a length beyond 1 MiB is held to it",
            { Head("Content-Length: 2000000\r\n"), Ending::Endless, 4096 }, 200, true, {}, {},
            HTTPSocket::kMaxBody, true },
        { "a URL with a port and no path asks for /", { Head("") + "p", Ending::Close }, 200, true,
            "p", {}, -1, false, "127.0.0.1:%1",
            "GET / HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:%1\r\n\r\n" },
        { "a URL without a port uses the default port", { Head("") + "d", Ending::Close }, 200,
            true, "d", {}, -1, false, "ftp://127.0.0.1/a/b.xml?v=1",
            "GET /a/b.xml?v=1 HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\n"
            "Host: 127.0.0.1\r\n\r\n",
            true },
    };
    // A length that is no usable number counts as none: the body runs to the close.
    for (const char* bad : { "-5", "abc", "5abc", "", "99999999999", "4294967301" })
        cases.push_back({ "bad Content-length",
            { Head("Content-Length: " + QByteArray(bad) + "\r\n") + "whole body", Ending::Close },
            200, true, "whole body" });
    return cases;
}

// The server and the log outlive the cases of a test; each case starts from a fresh log.
class HttpSocketTest : public TessaryTest {
protected:
    LoopbackServer server;
    FetchLog log;
};

TEST_F(HttpSocketTest, ScriptedAnswersInRandomChunks)
{
    const QString port = QString::number(server.Port());
    for (const FetchCase& fetch : Cases()) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(fetch.name) + ", seed " + std::to_string(seed));
            log = FetchLog();
            // Every other run closes the window inside the event, as the update window does.
            log.closeOnOutcome = seed % 2 == 0;
            const platform::Ref<FetchWindow> window = OpenFetchWindow(log);
            const platform::Ref<HTTPSocket> socket = window->hp();
            // Only the case whose URL has no port needs this.
            if (fetch.serverPortIsDefault)
                socket->SetDefaultPort(server.Port());
            LoopbackServer::Script script = fetch.script;
            // At least 7, 14 or 21 bytes by seed, or the case's own larger maxChunk, such as 4096
            // for the endless answers.
            script.maxChunk = std::max(script.maxChunk, int(seed * 7));
            server.Play(script, seed);
            QString url = fetch.url;
            url.replace(QStringLiteral("%1"), port);
            socket->Get(url);

            ASSERT_TRUE(WaitFor([&] { return log.Outcomes() > 0; }));
            // Nothing more may come, also once the connection has ended at both ends.
            ASSERT_TRUE(WaitFor([&] { return server.Ended(); }));
            // Once both ends have closed, this drains any pending events so that a second page or
            // an error would show in the counts below.
            QCoreApplication::processEvents();
            ASSERT_EQ(log.pages.size(), 1u);
            EXPECT_TRUE(log.errors.empty());
            EXPECT_EQ(server.ClientClosedFirst(), fetch.clientClosesFirst);
            // The request is not compared for an answer that closes at once.
            if (fetch.script.ending != Ending::AtOnce) {
                QByteArray request = fetch.request;
                EXPECT_EQ(server.Request(), request.replace("%1", port.toLatin1()));
            }

            const FetchLog::Page& page = log.pages.front();
            EXPECT_EQ(page.url, url);
            EXPECT_EQ(page.status, fetch.status);
            EXPECT_EQ(page.hasHeaders, fetch.hasHeaders);
            // Long bodies are checked by size and by every character being "x": 500 for the
            // no-length case, kMaxBody for the cut ones.
            if (fetch.contentSize >= 0) {
                EXPECT_EQ(page.content.size(), fetch.contentSize);
                EXPECT_EQ(page.content.count(u'x'), fetch.contentSize);
            } else {
                EXPECT_EQ(page.content.toStdString(), fetch.content.toStdString());
            }
            // The logged headers are fed back into an InternetHeaders so that the expected values
            // are looked up through its own Value.
            update::InternetHeaders headers;
            for (const auto& header : page.headers)
                headers.AppendHeader(header.name, header.value);
            for (const auto& [name, value] : fetch.values)
                EXPECT_EQ(headers.Value(name), value) << name.toStdString();
            if (fetch.hasHeaders) {
                // The head as it was sent, in whichever of the two readings it was taken.
                const QByteArray& answer = fetch.script.answer;
                // For example, the "Server: Jos\xe9" head matches only through toLatin1, while an
                // ASCII head matches either way.
                EXPECT_TRUE(answer.startsWith(page.source.toUtf8())
                    || answer.startsWith(page.source.toLatin1()));
            }
            // An even seed has already closed the window in its handler; either way it must be
            // closed by now.
            if (!log.closeOnOutcome)
                window->Close();
            EXPECT_FALSE(window->IsOpen());
        }
    }
}

TEST_F(HttpSocketTest, RefusedPortGivesOneErrorAndNoPage)
{
    const platform::Ref<FetchWindow> window = OpenFetchWindow(log);
    window->hp()->Get(kUrl.arg(ClosedPort()));
    EXPECT_TRUE(log.errors.empty()) << "Get returns before anything is reported";
    ASSERT_TRUE(WaitFor([&] { return log.Outcomes() > 0; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.pages.empty());
    // The reported code is nonzero and matches both error codes the socket keeps.
    EXPECT_NE(log.errors.front(), 0);
    EXPECT_EQ(log.errors.front(), window->hp()->ErrorCode());
    EXPECT_EQ(log.errors.front(), window->hp()->LastErrorCode());
}

TEST_F(HttpSocketTest, ClosingTheWindowEndsTheRequest)
{
    // The answer stops in the middle of its body; the window closes while the client waits.
    server.Play({ Head("Content-Length: 10\r\n") + "0123456789", Ending::KeepOpen, 8, 40 }, 5);
    {
        // The window's reference ends with this block, right after it is closed while the client
        // waits mid-body.
        const platform::Ref<FetchWindow> window = OpenFetchWindow(log);
        window->hp()->Get(kUrl.arg(server.Port()));
        ASSERT_TRUE(WaitFor([&] { return server.Paused(); }));
        window->Close();
    }
    ASSERT_TRUE(WaitFor([&] { return server.Ended(); }));
    // The server still holds back the rest of its answer, so the connection must have been ended
    // by the client.
    EXPECT_TRUE(server.ClientClosedFirst());
    // Release lets the paused server go on; nothing it sends may reach a handler.
    server.Release();
    QCoreApplication::processEvents();
    // Deferred deletes run before the count is checked, so any late report from the closed
    // window's socket would show in it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(log.Outcomes(), 0u);
}

TEST_F(HttpSocketTest, ANewGetEndsTheOneUnderWay)
{
    // The first answer pauses mid-body, and the second script is queued while the client still
    // waits for the first.
    server.Play({ Head("Content-Length: 10\r\n") + "0123456789", Ending::KeepOpen, 8, 30 }, 9);
    const platform::Ref<FetchWindow> window = OpenFetchWindow(log);
    window->hp()->Get(kUrl.arg(server.Port()));
    ASSERT_TRUE(WaitFor([&] { return server.Paused(); }));
    server.Play({ Head("") + "second", Ending::Close }, 9);
    // The second Get differs by "?2" and must end the first request, so the one logged page is
    // "second".
    window->hp()->Get(kUrl.arg(server.Port()) + "?2");
    ASSERT_TRUE(WaitFor([&] { return log.Outcomes() > 0; }));
    ASSERT_TRUE(WaitFor([&] { return server.Ended(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.pages.size(), 1u);
    EXPECT_EQ(log.pages.front().content, "second");
}

} // namespace
} // namespace tessary::test
