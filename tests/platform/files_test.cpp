// Files and text streams: UTF-8 lines in and out, the line ends of other systems, damaged input,
// atomic replacement and the preferences folder.

#include "platform/files.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace tessary::test {
namespace {

using platform::FolderItem;
using platform::Ref;

class Files : public TessaryTest {
protected:
    QString PathOf(const QString& name) const { return config->filePath(name); }
    Ref<FolderItem> Item(const QString& name) const
    {
        return Ref<FolderItem>(new FolderItem(PathOf(name)));
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Exactly `count` reads; past the end a read gives an empty text.
    QStringList ReadLines(const QString& name, int count) const
    {
        const Ref<platform::TextInputStream> in = Item(name)->OpenAsTextFile();
        if (!in)
            return { "<cannot open>" };
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << in->ReadLine();
        in->Close();
        return lines;
    }
    bool WriteLines(const QString& name, const QStringList& lines) const
    {
        const Ref<platform::TextOutputStream> out = Item(name)->CreateTextFile();
        if (!out)
            return false;
        for (const QString& line : lines)
            out->WriteLine(line);
        return out->Close();
    }
};

// Bytes written out by hand; a literal may hold NUL bytes.
template<size_t N> QByteArray B(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

std::string Lines(const QStringList& lines)
{
    return lines.join(u" | ").toStdString();
}

TEST_F(Files, WrittenLinesReadBackAsTheSameText)
{
    const QStringList words {
        "meat",
        "ice cream",
        "Capital",
        "O'Brien",
        "rock 'n' roll",
        QString::fromUtf8("na\xC3\xAFve"),
        QString::fromUtf8("sm\xC3\xB6rg\xC3\xA5sbord"),
        QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"),
        QString::fromUtf8("\xF0\x9F\x98\x80 smile"),
        " padded ",
    };
    ASSERT_TRUE(WriteLines("words.txt", words));
    // UTF-8, one LF after every line, nothing else.
    QByteArray expected;
    for (const QString& word : words)
        expected += word.toUtf8() + '\n';
    EXPECT_EQ(Read("words.txt"), expected);
    EXPECT_EQ(Lines(ReadLines("words.txt", int(words.size()) + 2)),
        Lines(words + QStringList { "", "" }));
}

TEST_F(Files, ManyLinesCrossTheWriteAndReadChunks)
{
    QStringList words;
    for (int i = 0; i < 30000; ++i)
        words << QStringLiteral("word%1 ").arg(i) + QString(i % 13, u'x');
    ASSERT_TRUE(WriteLines("many.txt", words));
    const QStringList back = ReadLines("many.txt", int(words.size()) + 1);
    ASSERT_EQ(back.size(), words.size() + 1);
    for (qsizetype i = 0; i < words.size(); ++i)
        ASSERT_EQ(back[i], words[i]) << "line " << i;
    EXPECT_EQ(back.last(), u"");
}

TEST_F(Files, LineEndsOfEverySystemReadAsTheSameLines)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "LF", "one\ntwo\nthree\n" },
        { "CR LF", "one\r\ntwo\r\nthree\r\n" },
        { "CR", "one\rtwo\rthree\r" },
        { "mixed", "one\r\ntwo\rthree\n" },
        { "no final line end", "one\ntwo\nthree" },
        { "CR LF without a final one", "one\r\ntwo\r\nthree" },
        { "byte-order mark and LF", bom + "one\ntwo\nthree\n" },
        { "byte-order mark and CR LF", bom + "one\r\ntwo\r\nthree\r\n" },
        { "byte-order mark and CR", bom + "one\rtwo\rthree" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("ends.txt", c.bytes);
        EXPECT_EQ(Lines(ReadLines("ends.txt", 5)), Lines({ "one", "two", "three", "", "" }));
    }

    // Empty lines stay lines: CR LF CR LF is two line ends, LF CR too.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } empties[] = {
        { "CR LF twice", "a\r\n\r\nb\r\n", { "a", "", "b", "" } },
        { "LF then CR", "a\n\rb", { "a", "", "b", "" } },
        { "CR twice", "a\r\rb", { "a", "", "b", "" } },
        { "only a mark", bom, { "", "" } },
        { "empty file", "", { "", "" } },
        { "a mark later is text", "a\n" + bom + "b\n", { "a", QString::fromUtf8(bom) + "b", "" } },
    };
    for (const auto& c : empties) {
        SCOPED_TRACE(c.name);
        Write("empties.txt", c.bytes);
        EXPECT_EQ(Lines(ReadLines("empties.txt", int(c.lines.size()))), Lines(c.lines));
    }
}

TEST_F(Files, LineEndsSplitAcrossTheReadBoundaryAreOneLineEnd)
{
    // Lines are read in pieces of 64 KiB; put each kind of line end on and around the seam.
    constexpr qsizetype kSeam = 64 * 1024;
    const struct {
        const char* end;
        bool bom;
    } kinds[] = { { "\r\n", false }, { "\r", false }, { "\n", false }, { "\r\n", true } };
    for (const auto& kind : kinds) {
        for (qsizetype offset = -2; offset <= 1; ++offset) {
            const QByteArray end(kind.end);
            SCOPED_TRACE(testing::Message() << QByteArray(end).toHex().constData() << " bom "
                                            << kind.bom << " offset " << offset);
            const QByteArray prefix = kind.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            // The line end starts at the seam plus the offset.
            const QByteArray first(kSeam + offset - prefix.size(), 'w');
            Write("seam.txt", prefix + first + end + "next" + end + "last");
            const QStringList lines = ReadLines("seam.txt", 4);
            ASSERT_EQ(lines.size(), 4);
            EXPECT_EQ(lines[0].size(), first.size());
            EXPECT_EQ(Lines(lines.mid(1)), Lines({ "next", "last", "" }));
        }
    }
}

TEST_F(Files, LinesOutliveTheStreamAndChangeIndependently)
{
    // The lines of one read share storage: each must still end where it ends, survive the
    // stream, and change without touching its neighbours.
    Write("shared.txt", "first\r\nsecond\nthird");
    QStringList lines = ReadLines("shared.txt", 3);
    for (const QString& line : lines)
        EXPECT_EQ(line.utf16()[line.size()], u'\0') << line.toStdString();
    lines[0].append(u"-more");
    lines[1][0] = u'S';
    lines[2].truncate(2);
    EXPECT_EQ(Lines(lines), "first-more | Second | th");
    // A line kept alone after the others are gone still reads and changes as its own text.
    QString last = ReadLines("shared.txt", 3)[1];
    last += QString(1000, u'x');
    EXPECT_TRUE(last.startsWith(u"second"));
    EXPECT_EQ(last.size(), 6 + 1000);
}

TEST_F(Files, DamagedInputReadsWithoutACrash)
{
    Write("damaged.txt",
        B("ok\n\xFF\xFE"
          "abc\n\xC3\n"
          "a\0b\n"));
    const QStringList lines = ReadLines("damaged.txt", 5);
    EXPECT_EQ(lines[0], u"ok");
    EXPECT_TRUE(lines[1].endsWith(u"abc"));
    EXPECT_TRUE(lines[1].contains(QChar::ReplacementCharacter));
    EXPECT_EQ(lines[2], QString(QChar::ReplacementCharacter));
    EXPECT_EQ(lines[3], QString::fromUtf8("a\0b", 3));
    EXPECT_EQ(lines[4], u"");

    // One line of 10 MB.
    Write("long.txt", QByteArray(10 * 1024 * 1024, 'z') + "\nend\n");
    const QStringList longLines = ReadLines("long.txt", 3);
    EXPECT_EQ(longLines[0].size(), 10 * 1024 * 1024);
    EXPECT_EQ(longLines[1], u"end");
    EXPECT_EQ(longLines[2], u"");

    // Random bytes: whatever the lines are, reading ends and keeps every character.
    QRandomGenerator random(20240611);
    QByteArray noise(1024 * 1024, '\0');
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    Write("noise.txt", noise);
    const Ref<platform::TextInputStream> in = Item("noise.txt")->OpenAsTextFile();
    ASSERT_TRUE(in);
    // Far more reads than the noise can hold line ends; then the stream is at its end.
    qsizetype characters = 0;
    for (int read = 0; read < 100000; ++read)
        characters += in->ReadLine().size();
    EXPECT_GT(characters, 0);
    EXPECT_EQ(in->ReadLine(), u"");
}

TEST_F(Files, MissingFilesAndFoldersCannotBeOpened)
{
    EXPECT_FALSE(Item("absent.txt")->Exists());
    EXPECT_FALSE(Item("absent.txt")->OpenAsTextFile());
    QDir(config->path()).mkdir("folder");
    EXPECT_TRUE(Item("folder")->Exists());
    EXPECT_FALSE(Item("folder")->OpenAsTextFile());
}

TEST_F(Files, CreateTextFileMakesMissingFolders)
{
    const Ref<FolderItem> nested = Item("fresh")->Child("account")->Child("words.txt");
    EXPECT_EQ(nested->NativePath(), PathOf("fresh/account/words.txt"));
    EXPECT_FALSE(QFileInfo::exists(PathOf("fresh")));
    const Ref<platform::TextOutputStream> out = nested->CreateTextFile();
    ASSERT_TRUE(out);
    out->WriteLine("meat");
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(Read("fresh/account/words.txt"), "meat\n");
}

TEST_F(Files, NewFileReplacesTheOldOnlyWhenClosed)
{
    Write("words.txt", "old\nwords\n");
    {
        const Ref<platform::TextOutputStream> out = Item("words.txt")->CreateTextFile();
        ASSERT_TRUE(out);
        out->WriteLine("new");
        EXPECT_EQ(Read("words.txt"), "old\nwords\n");
        // Dropped without Close: the write is abandoned.
    }
    EXPECT_EQ(Read("words.txt"), "old\nwords\n");
    EXPECT_EQ(QDir(config->path()).entryList(QDir::Files), QStringList { "words.txt" });

    ASSERT_TRUE(WriteLines("words.txt", { "new" }));
    EXPECT_EQ(Read("words.txt"), "new\n");
}

// A write that fails (here: the file outgrows the size the process may write) is reported by
// Close, and the old file stays whole.
TEST_F(Files, FailedWriteKeepsTheOldFile)
{
    const QByteArray old = "old\nwords\n";
    Write("words.txt", old);
    const Ref<platform::TextOutputStream> out = Item("words.txt")->CreateTextFile();
    ASSERT_TRUE(out);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 20000; ++i)
        out->WriteLine(QStringLiteral("word number %1").arg(i));
    const bool closed = out->Close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(closed);
    EXPECT_EQ(Read("words.txt"), old);
    EXPECT_EQ(QDir(config->path()).entryList(QDir::Files), QStringList { "words.txt" });
    // The folder is usable again afterwards.
    EXPECT_TRUE(WriteLines("words.txt", { "fresh" }));
    EXPECT_EQ(Read("words.txt"), "fresh\n");
}

TEST_F(Files, ReadOnlyFolderKeepsTheOldFile)
{
    Write("words.txt", "old\n");
    const Ref<platform::TextOutputStream> started = Item("words.txt")->CreateTextFile();
    ASSERT_TRUE(started);
    started->WriteLine("new");
    const QFileDevice::Permissions writable = QFile::permissions(config->path());
    ASSERT_TRUE(
        QFile::setPermissions(config->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    struct Restore {
        QString path;
        QFileDevice::Permissions permissions;
        ~Restore() { QFile::setPermissions(path, permissions); }
    } restore { config->path(), writable };
    {
        QFile probe(PathOf("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "this user may write into read-only folders";
        }
    }

    // A file started before the folder became read-only cannot take the old one's place.
    EXPECT_FALSE(started->Close());
    EXPECT_EQ(Read("words.txt"), "old\n");
    // Nor can a new one be started.
    EXPECT_FALSE(Item("words.txt")->CreateTextFile());
    EXPECT_EQ(Read("words.txt"), "old\n");
}

TEST_F(Files, PreferencesFollowTheConfigHome)
{
    EXPECT_EQ(QDir(platform::SpecialFolder::Preferences()->NativePath()), QDir(config->path()));
    EXPECT_EQ(platform::SpecialFolder::Preferences()->Child("tessarydictionary.txt")->NativePath(),
        DictionaryPath());

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    qputenv("XDG_CONFIG_HOME", other.path().toUtf8());
    EXPECT_EQ(QDir(platform::SpecialFolder::Preferences()->NativePath()), QDir(other.path()));

    // Without it, the folder is .config in the home folder.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", other.path().toUtf8());
    const QString fallback = platform::SpecialFolder::Preferences()->NativePath();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    EXPECT_EQ(QDir(fallback), QDir(other.filePath(".config")));
}

} // namespace
} // namespace tessary::test
