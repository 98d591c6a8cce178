#include "platform/files.h"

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

bool TextInputStream::Fill()
{
    if (!file_ || !file_->isOpen() || file_->atEnd())
        return false;
    const QByteArray more = file_->read(kChunk);
    if (more.isEmpty())
        return false;
    buffer_.remove(0, pos_);
    pos_ = 0;
    buffer_.append(more);
    if (atStart_) {
        atStart_ = false;
        if (buffer_.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }
    return true;
}

QString TextInputStream::ReadLine()
{
    qsizetype scanned = 0; // bytes after pos_ known to hold no line end
    while (true) {
        const char* data = buffer_.constData();
        qsizetype i = pos_ + scanned;
        while (i < buffer_.size() && data[i] != '\n' && data[i] != '\r')
            ++i;
        if (i == buffer_.size()) {
            scanned = i - pos_;
            if (Fill())
                continue;
            QString last = QString::fromUtf8(data + pos_, i - pos_);
            pos_ = i;
            return last;
        }
        // A CR that ends the buffer may be the first half of a CR LF: read on before deciding.
        if (data[i] == '\r' && i + 1 == buffer_.size()) {
            scanned = i - pos_;
            if (Fill())
                continue;
        }
        QString line = QString::fromUtf8(data + pos_, i - pos_);
        const bool crlf = data[i] == '\r' && i + 1 < buffer_.size() && data[i + 1] == '\n';
        pos_ = i + 1 + (crlf ? 1 : 0);
        return line;
    }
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
