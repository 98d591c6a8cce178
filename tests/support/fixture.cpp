/*
 * Gives each test a temporary config folder, reached through XDG_CONFIG_HOME, which is where the
 * dictionary file is read and written, and zeroes Module1's statics. TearDown answers any message
 * box, closes windows, flushes posted and deferred-delete events, and clears the hooks and run
 * state before the folder is deleted. The helpers write and read the dictionary as UTF-8 lines,
 * list a listbox's rows, compare objects property by property, and pump events until a condition
 * holds or time runs out.
 */
#include "tests/support/fixture.h"

#include "platform/background.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "ui/module1.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>

#include <algorithm>

namespace tessary::test {

void TessaryTest::SetUp()
{
    config = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(config->isValid());
    // Set before any window opens, so the program's dictionary lands in this test's folder.
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    // These statics outlive a single test within the process, so each test starts them at zero.
    Module1::P = 0;
    Module1::NoWords = 0;
}

void TessaryTest::TearDown()
{
    // Installed before windows close, so any box raised while closing is accepted instead of
    // blocking.
    AnswerMessageBoxes();
    CloseAllWindows();
    QCoreApplication::processEvents();
    // processEvents does not deliver DeferredDelete events at this level, so objects scheduled
    // with deleteLater are destroyed explicitly before the hooks are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetModalHook(nullptr);
    platform::SetBeepHook(nullptr);
    platform::SetBackgroundMode(platform::BackgroundMode::Throttled);
    platform::ResetRun();
    // Deleted last, because closing the main window saves the word list into this folder.
    config.reset();
}

QString TessaryTest::DictionaryPath() const
{
    return config->filePath(QStringLiteral("tessarydictionary.txt"));
}

void TessaryTest::WriteDictionary(const QByteArray& bytes) const
{
    QFile file(DictionaryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TessaryTest::WriteDictionary(const QStringList& words) const
{
    QByteArray bytes;
    for (const QString& word : words)
        bytes += word.toUtf8() + '\n';
    WriteDictionary(bytes);
}

QByteArray TessaryTest::ReadDictionary() const
{
    QFile file(DictionaryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TessaryTest::DictionaryLines() const
{
    QString text = QString::fromUtf8(ReadDictionary());
    // One trailing newline is dropped so split adds no empty last line, for example "a\nb\n" gives
    // ["a","b"]. Empty text gives an empty list rather than [""].
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TessaryTest::AnswerMessageBoxes()
{
    platform::SetModalHook([this](QDialog& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal))
            messages << box->text();
        modal.accept();
    });
}

QStringList Rows(const platform::Listbox& list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.Cell(i, 0);
    return rows;
}

QVariantMap AllProperties(const platform::Object& object)
{
    QVariantMap all;
    for (const platform::PropertyDef& def : object.Properties())
        all.insert(QString::fromLatin1(def.name), object.Property(def.name));
    return all;
}

void ExpectSameProperties(const QVariantMap& a, const QVariantMap& b, const QStringList& except)
{
    // The key lists must match exactly, including keys named in except.
    ASSERT_EQ(a.keys(), b.keys());
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (except.contains(it.key()))
            continue;
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(it.value(), b.value(it.key()));
    }
}

void CloseAllWindows()
{
    std::vector<platform::Ref<platform::Window>> windows = platform::OpenWindows();
    // Iterates over a reversed copy, so windows close in the reverse of OpenWindows order and
    // closing one does not disturb the loop.
    std::reverse(windows.begin(), windows.end());
    for (const auto& window : windows)
        window->Close();
}

bool WaitFor(const std::function<bool()>& done)
{
    // Waits up to 5,000 ms, letting events run for up to 20 ms on each pass.
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace tessary::test
