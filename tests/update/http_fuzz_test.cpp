// Answers made of random bytes and of mutated valid answers, cut into random chunks: each request
// ends in exactly one page, whatever arrives.

#include "tests/support/fixture.h"
#include "tests/update/fetch_window.h"
#include "tests/update/loopback_server.h"

#include <QCoreApplication>

#include <random>

namespace tessary::test {
namespace {

using Ending = LoopbackServer::Ending;

// Each answer is one request, and so one expected page.
constexpr int kAnswers = 2500;

// Bytes that matter to the parser come often.
QByteArray RandomBytes(std::mt19937& random, int length)
{
    // About half the bytes are drawn from line ends, colons, whitespace, digits and header words,
    // so heads and lengths turn up far more often than they would in uniform bytes.
    static const QByteArray common = "\r\n\r\n: \t0123456789HTTP/1.0 Content-Length";
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes += random() % 2 ? common[random() % common.size()] : char(random() % 256);
    return bytes;
}

QByteArray ValidAnswer(std::mt19937& random)
{
    // Zero, negative, non-numeric, past 32 bits and past the 1 MiB body limit, so every branch of
    // the length parsing is reached.
    static const char* const lengths[]
        = { "0", "3", "17", "-1", "x", "99999999999", "1048577", "4000000000" };
    static const char* const lineEnds[] = { "\r\n", "\n", "\r" };
    // One line ending is used for every line of an answer, including the blank line that ends the
    // head.
    const QByteArray end = lineEnds[random() % 3];
    QByteArray answer = "HTTP/1.0 " + QByteArray::number(int(random() % 600)) + " Reason" + end;
    for (int header = int(random() % 4); header > 0; --header)
        answer += "X-H" + QByteArray::number(int(random() % 3)) + ": v" + end
            + (random() % 4 == 0 ? " folded" + end : QByteArray());
    if (random() % 2)
        answer += QByteArray("Content-Length: ") + lengths[random() % 8] + end;
    return answer + end + RandomBytes(random, int(random() % 40));
}

QByteArray Mutated(std::mt19937& random, QByteArray answer)
{
    // Up to three edits, each overwriting a byte, inserting CR, LF or a colon, removing a byte, or
    // truncating there; the loop stops early once truncation empties the answer.
    for (int n = int(random() % 4); n > 0 && !answer.isEmpty(); --n) {
        const qsizetype at = qsizetype(random() % answer.size());
        switch (random() % 4) {
        case 0:
            answer[at] = char(random() % 256);
            break;
        case 1:
            answer.insert(at, "\r\n:"[random() % 3]);
            break;
        case 2:
            answer.remove(at, 1);
            break;
        default:
            answer.truncate(at);
        }
    }
    return answer;
}

class HttpFuzzTest : public TessaryTest { };

TEST_F(HttpFuzzTest, EveryAnswerEndsInExactlyOnePage)
{
    LoopbackServer server;
    FetchLog log;
    const platform::Ref<FetchWindow> window = OpenFetchWindow(log);
    const QString url = QStringLiteral("http://127.0.0.1:%1/u").arg(server.Port());
    // A fixed seed makes every run play the same answers, so a failure repeats, and the trace
    // shows the percent-encoded answer.
    std::mt19937 random(20240611);
    for (int i = 0; i < kAnswers; ++i) {
        LoopbackServer::Script script;
        script.answer = random() % 4 == 0 ? RandomBytes(random, int(random() % 200))
                                          : Mutated(random, ValidAnswer(random));
        // One answer in twenty closes at once; the others close after the answer is sent.
        script.ending = random() % 20 == 0 ? Ending::AtOnce : Ending::Close;
        script.maxChunk = 1 + int(random() % 48);
        SCOPED_TRACE(
            "answer " + std::to_string(i) + ": " + script.answer.toPercentEncoding().toStdString());
        server.Play(script, std::uint32_t(i));
        // Only pages are cleared, so errors gather across iterations and the empty check below
        // covers the whole run so far.
        log.pages.clear();
        window->hp()->Get(url);
        ASSERT_TRUE(WaitFor([&] { return log.Outcomes() > 0 && server.Ended(); }));
        // Drains pending events so that a late second page would be counted before the check.
        QCoreApplication::processEvents();
        ASSERT_EQ(log.pages.size(), 1u);
        ASSERT_TRUE(log.errors.empty());
        // Never more than what the server sent: the body is a part of the answer.
        EXPECT_LE(log.pages.front().content.toUtf8().size(), script.answer.size() * 3);
    }
}

} // namespace
} // namespace tessary::test
