// Reading and writing the dictionary file through the word-list window.

#include "platform/background.h"
#include "tests/support/fixture.h"
#include "wordlist/maintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessary::test {
namespace {

using platform::Ref;

class DictionaryFile : public TessaryTest { };

TEST_F(DictionaryFile, LoadsEveryKindOfFileWithoutCrashing)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList words;
    };
    // Ten MiB of 'x' with no line end in it, which must load as one row.
    const QByteArray longLine(10 * 1024 * 1024, 'x');
    QByteArray binary;
    // Each byte is the remainder plus one, so the values run from 1 to 251 and no NUL is produced.
    // 251 does not divide 7919, so every 251 steps cover every remainder, and across 70,000 steps
    // each value, LF and CR included, appears many times.
    for (int i = 0; i < 70000; ++i)
        binary += char((i * 7919) % 251 + 1);
    const Case cases[] = {
        { "LF", "one\ntwo\nthree\n", { "one", "two", "three" } },
        { "CR LF", "one\r\ntwo\r\nthree\r\n", { "one", "two", "three" } },
        { "CR only", "one\rtwo\rthree", { "one", "two", "three" } },
        { "byte-order mark", "\xEF\xBB\xBFone\ntwo\n", { "one", "two" } },
        { "no line end at the end", "one\ntwo", { "one", "two" } },
        { "first line empty", "\none\ntwo\n", {} },
        { "empty line in the middle", "one\n\ntwo\n", { "one" } },
        { "empty file", "", {} },
        { "spaces, capitals, apostrophe", "New York\nNASA\ntoday'll\n",
            { "New York", "NASA", "today'll" } },
        { "non-ASCII", "caf\xC3\xA9\n\xF0\x9F\x98\x80\n",
            { "café", QString::fromUtf8("\xF0\x9F\x98\x80") } },
        { "invalid UTF-8 becomes replacement characters",
            "a\xFF"
            "b\n",
            { QString::fromUtf8("a\xEF\xBF\xBD"
                                "b") } },
        { "NUL byte", QByteArray("a\0b\n", 4), { QString::fromUtf8(QByteArray("a\0b", 3)) } },
        { "10 MB line", longLine + "\nend\n", { QString::fromLatin1(longLine), "end" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its bytes and opens a window, and closing the window lets the next
        // case's Maintenance() build a fresh one from the new file.
        WriteDictionary(c.bytes);
        EXPECT_EQ(Rows(*Maintenance()->Wordwell()), c.words);
        Maintenance()->Close();
    }
    // Whatever a binary file loads, it loads without a crash or a hang.
    WriteDictionary(binary);
    // Only a lower bound is checked. The binary bytes must give at least one row, whatever the
    // exact split.
    EXPECT_GE(Maintenance()->Wordwell()->ListCount(), 1);
}

TEST_F(DictionaryFile, LoadingAppendsAndAMissingFileAddsNothing)
{
    const Ref<wordlist::Maintenance> window = Maintenance();
    EXPECT_EQ(window->Wordwell()->ListCount(), 0);
    // No dictionary has been written yet, so a load adds no rows and does not fail.
    window->getPlistSimple();
    EXPECT_EQ(window->Wordwell()->ListCount(), 0);
    WriteDictionary(QStringList { "x", "y" });
    window->getPlistSimple();
    // Each load appends the whole file after the rows already there rather than replacing them,
    // which gives x y x y.
    window->getPlistSimple();
    EXPECT_EQ(Rows(*window->Wordwell()), (QStringList { "x", "y", "x", "y" }));
}

TEST_F(DictionaryFile, SavingWritesEveryRowAndCreatesAMissingFolder)
{
    // Points the configuration home at a folder that does not exist yet, so the save has to create
    // every missing level.
    const QString nested = config->filePath("fresh/account");
    qputenv("XDG_CONFIG_HOME", nested.toUtf8());
    const Ref<wordlist::Maintenance> window = Maintenance();
    window->savePlistSimple();
    QFile empty(nested + "/tessarydictionary.txt");
    ASSERT_TRUE(empty.exists());
    // An empty list still produces the file, with zero bytes.
    EXPECT_EQ(empty.size(), 0);

    const QStringList words { "New York", "NASA", "today'll", "café" };
    for (const QString& w : words)
        window->Wordwell()->AddRow(w);
    // Closing saves the added rows. The file is then read back as one UTF-8 line per row, each
    // ending in LF.
    window->Close();
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll(), QString("New York\nNASA\ntoday'll\ncafé\n").toUtf8());
    EXPECT_EQ(Rows(*Maintenance()->Wordwell()), words);
}

TEST_F(DictionaryFile, AFailedSaveKeepsTheOldFileAndTellsTheUser)
{
    AnswerMessageBoxes();
    WriteDictionary(QStringList { "old", "list" });
    const QByteArray before = ReadDictionary();
    const Ref<wordlist::Maintenance> window = Maintenance();
    // 200,000 rows of at least five characters each are far more than 64 KiB, so the save cannot
    // finish under the limit set below.
    for (int i = 0; i < 200000; ++i)
        window->Wordwell()->AddRow(QStringLiteral("word%1").arg(i));

    // A full disk: writes beyond 64 KiB fail.
    struct rlimit old { };
    getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing the
    // test process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    window->savePlistSimple();
    // The limit and the handler are restored before the checks, so later writes in this process
    // are not cut short.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    // The failed save leaves the earlier file's bytes exactly as they were and reports one message
    // that names the path.
    EXPECT_EQ(ReadDictionary(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("could not be saved")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(DictionaryPath())) << messages[0].toStdString();
}

TEST_F(DictionaryFile, AnUnwritableFolderIsReportedNotIgnored)
{
    AnswerMessageBoxes();
    // The preferences "folder" is a file, so nothing can be created inside it.
    const QString blocker = config->filePath("blocker");
    // A plain file stands where the configuration folder should be, so creating the dictionary's
    // folder fails.
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    Maintenance()->savePlistSimple();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("could not be saved"));
}

TEST_F(DictionaryFile, AFileThatCannotBeReadIsReportedOnceAndNeverSavedOver)
{
    AnswerMessageBoxes();
    // Something that exists under the file's name but cannot be read as a file.
    ASSERT_TRUE(QDir(config->path()).mkdir("tessarydictionary.txt"));
    QFile inside(DictionaryPath() + "/kept");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    const Ref<wordlist::Maintenance> window = Maintenance();
    window->getPlistSimple();
    EXPECT_EQ(window->Wordwell()->ListCount(), 0);
    window->Wordwell()->AddRow("new");
    // Closing does not save over the unreadable path. There is still only the one message, from
    // the read, and the folder and its contents survive.
    window->Close();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("could not be read")) << messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(DictionaryPath()).isDir());
    EXPECT_TRUE(inside.exists());
}

TEST_F(DictionaryFile, AProcessKilledInTheMiddleOfASaveLeavesTheOldFileWhole)
{
    WriteDictionary(QStringList { "old", "list" });
    const QByteArray before = ReadDictionary();
    const Ref<wordlist::Maintenance> window = Maintenance();
    for (int i = 0; i < 100000; ++i)
        window->Wordwell()->AddRow(QStringLiteral("word%1").arg(i));

    // Forking lets SIGKILL end only the child mid-save, while the parent inspects the file
    // afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed at a background-task point well inside the save.
        int points = 0;
        platform::SetBackgroundMode(platform::BackgroundMode::EveryPoint);
        platform::SetEventRunObserver([&points] {
            // With 100,000 rows, the 50,000th background-task point falls inside the save.
            if (++points == 50000)
                raise(SIGKILL);
        });
        window->savePlistSimple();
        // _exit skips the parent's handlers and static destructors, and it is reached only if the
        // kill never happened.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have died by a signal, which proves the save was cut off before it finished.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadDictionary(), before);
}

} // namespace
} // namespace tessary::test
