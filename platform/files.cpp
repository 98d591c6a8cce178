#include "platform/files.h"

#include "platform/shared_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr qsizetype kChunk = 64 * 1024;
}

Ref<FolderItem> FolderItem::Child(const QString& name) const
{
    return Ref<FolderItem>(new FolderItem(QDir(path_).filePath(name)));
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(path_);
}

Ref<TextInputStream> FolderItem::OpenAsTextFile() const
{
    auto file = std::make_unique<QFile>(path_);
    if (!QFileInfo(path_).isFile() || !file->open(QIODevice::ReadOnly))
        return nullptr;
    return Ref<TextInputStream>(new TextInputStream(std::move(file)));
}

Ref<TextOutputStream> FolderItem::CreateTextFile() const
{
    // A fresh account may have no preferences folder yet.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    auto file = std::make_unique<QSaveFile>(path_);
    if (!file->open(QIODevice::WriteOnly))
        return nullptr;
    return Ref<TextOutputStream>(new TextOutputStream(std::move(file)));
}

namespace SpecialFolder {
Ref<FolderItem> Preferences()
{
    return Ref<FolderItem>(
        new FolderItem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}
} // namespace SpecialFolder

TextInputStream::TextInputStream(std::unique_ptr<QFile> file) : file_(std::move(file)) { }

TextInputStream::~TextInputStream() = default;

void TextInputStream::Load()
{
    // One decoding of the whole file instead of one per line: line ends are single bytes that no
    // multi-byte sequence holds, so every line decodes as it would on its own. The decoder drops
    // the file's byte-order mark.
    text_ = std::make_unique<SharedText>(
        QString::fromUtf8(file_ && file_->isOpen() ? file_->readAll() : QByteArray()));
}

QString TextInputStream::ReadLine()
{
    if (!text_)
        Load();
    const char16_t* chars = text_->Chars();
    const qsizetype size = text_->Size();
    if (pos_ >= size)
        return {};
    qsizetype from = pos_;
    qsizetype end = from;
    // Most characters lie above both line ends: one comparison passes them.
    while (end < size && (chars[end] > u'\r' || (chars[end] != u'\n' && chars[end] != u'\r')))
        ++end;
    const bool crlf = end + 1 < size && chars[end] == u'\r' && chars[end + 1] == u'\n';
    pos_ = end + (crlf ? 2 : 1);
    // A byte-order mark that starts a line is dropped, as decoding each line on its own did (the
    // decoder has already dropped the file's own).
    if (from < end && chars[from] == u'\uFEFF')
        ++from;
    return text_->Piece(from, end - from);
}

void TextInputStream::Close()
{
    if (file_)
        file_->close();
}

TextOutputStream::TextOutputStream(std::unique_ptr<QSaveFile> file) : file_(std::move(file))
{
    buffer_.reserve(kChunk + 1024);
}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::WriteLine(const QString& text)
{
    // Encoded straight into the buffer: no temporary per line.
    const qsizetype used = buffer_.size();
    buffer_.resize(used + text.size() * 3 + 1);
    char* end = encoder_.appendToBuffer(buffer_.data() + used, text);
    *end++ = '\n';
    buffer_.truncate(end - buffer_.constData());
    if (buffer_.size() >= kChunk)
        Flush();
}

void TextOutputStream::Flush()
{
    if (!buffer_.isEmpty() && file_->write(buffer_) != buffer_.size())
        failed_ = true;
    buffer_.resize(0);
}

bool TextOutputStream::Close()
{
    if (!file_->isOpen())
        return !failed_;
    Flush();
    if (failed_) {
        file_->cancelWriting();
        file_->commit();
        return false;
    }
    return file_->commit();
}

} // namespace platform
