#include "bench/answer_server.h"
#include "bench/figures.h"
#include "bench/scratch.h"
#include "bench/timing.h"
#include "platform/window.h"
#include "update/http_socket.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <malloc.h>

namespace tessary::bench {

namespace {

constexpr int kRuns = 101;
constexpr int kPeakRuns = 9;
constexpr qsizetype kLargeBody = 1000000;

// An update document of about 1 KB.
QByteArray SmallDocument()
{
    QByteArray description;
    while (description.size() < 900)
        description += "Faster search on long word lists, and a word list that reads back whole. ";
    return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>1.4.0</CurrentVersion>\n"
           "<Description>"
        + description + "</Description>\n<Free>Yes</Free>\n</Update>\n";
}

QByteArray LargeBody()
{
    QByteArray body(kLargeBody, 'x');
    for (qsizetype i = 0; i < body.size(); i += 80)
        body[i] = '\n';
    return body;
}

void WaitUntil(const bool& done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The socket of a window, as the update window holds it, and what it delivered.
class Fetcher {
public:
    Fetcher() : owner_(new platform::Window), socket_(owner_->New<update::HTTPSocket>())
    {
        socket_->Constructor();
        socket_->PageReceived.Bind(this, &Fetcher::Page);
        socket_->Error.Bind(this, &Fetcher::Failed);
    }

    // From Get until the page has arrived; the page is kept until the next fetch.
    const QString& Fetch(const QString& url)
    {
        done_ = false;
        socket_->Get(url);
        WaitUntil(done_);
        return content_;
    }
    void Drop() { content_ = QString(); }

private:
    void Page(update::HTTPSocket&, const QString&, std::int32_t status, update::InternetHeaders*,
        const QString& content)
    {
        Check(status == 200, "the fetch did not get its page");
        content_ = content;
        done_ = true;
    }
    void Failed(update::HTTPSocket&, std::int32_t) { Fail("the fetch found no server"); }

    platform::Ref<platform::Window> owner_;
    platform::Ref<update::HTTPSocket> socket_;
    QString content_;
    bool done_ = false;
};

// The same fetch through Qt's own HTTP client, the page decoded to text as well.
QString ManagerFetch(QNetworkAccessManager& manager, const QString& url)
{
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    bool done = false;
    QObject::connect(reply, &QNetworkReply::finished, [&done] { done = true; });
    WaitUntil(done);
    Check(reply->error() == QNetworkReply::NoError, "Qt's client did not get its page");
    const QString content = QString::fromUtf8(reply->readAll());
    delete reply;
    return content;
}

qint64 StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    Check(status.open(QIODevice::ReadOnly), "cannot read the process status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    Fail("the process status has no memory figures");
}

// How far the resident memory rises above where it stood while one fetch runs and its page is
// held, in megabytes.
double PeakRiseMb(Fetcher& fetcher, const QString& url)
{
    fetcher.Drop();
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    Check(reset.open(QIODevice::WriteOnly) && reset.write("5") == 1,
        "cannot reset the peak of the resident memory");
    reset.close();
    const qint64 before = StatusKb("VmRSS:");
    Check(fetcher.Fetch(url).size() == kLargeBody, "the large page is not whole");
    return double(StatusKb("VmHWM:") - before) / 1024.0;
}

// Fetches the page with both clients in turn, so that a busy moment of the machine falls on
// both; the first round warms up and is not counted. Each page is let go outside the timed part:
// freeing it is no part of a fetch.
void TimeBoth(Fetcher& fetcher, QNetworkAccessManager& manager, const QString& url, qsizetype size,
    std::vector<double>& ours, std::vector<double>& qt)
{
    for (int i = 0; i <= kRuns; ++i) {
        fetcher.Drop();
        qsizetype got = 0;
        const double ms = TimeMs([&] { got = fetcher.Fetch(url).size(); });
        QString page;
        const double qtMs = TimeMs([&] { page = ManagerFetch(manager, url); });
        Check(got == size && page.size() == size, "a fetch did not get the whole page");
        if (i > 0) {
            ours.push_back(ms);
            qt.push_back(qtMs);
        }
    }
}

} // namespace

void UpdateFetchFigures(const Report& report, Corpus&)
{
    const QByteArray small = SmallDocument();
    const AnswerServer server(Answer(small), Answer(LargeBody()));
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.Port());
    const QString smallUrl = base + "small", largeUrl = base + "Updates/large.xml";

    Fetcher fetcher;
    QNetworkAccessManager manager;
    // The small fetches apart from the large ones, so that neither meets the memory the other
    // just freed.
    std::vector<double> ours, qt, ours1m, qt1m;
    TimeBoth(fetcher, manager, smallUrl, small.size(), ours, qt);
    TimeBoth(fetcher, manager, largeUrl, kLargeBody, ours1m, qt1m);
    report.Line("update_fetch_ms", Median(ours), "ms");
    report.Line("qnam_fetch_ms", Median(qt), "ms");
    report.Line("update_fetch_ratio", Median(ours) / Median(qt), "x");
    report.Line("update_fetch_1mb_ms", Median(ours1m), "ms");
    report.Line("qnam_fetch_1mb_ms", Median(qt1m), "ms");
    report.Line("update_fetch_1mb_ratio", Median(ours1m) / Median(qt1m), "x");

    if (report.Wants("update_fetch_1mb_peak_mb")) {
        std::vector<double> peaks;
        for (int i = 0; i < kPeakRuns; ++i)
            peaks.push_back(PeakRiseMb(fetcher, largeUrl));
        report.Line("update_fetch_1mb_peak_mb", Median(peaks), "MB");
    }
}

} // namespace tessary::bench
