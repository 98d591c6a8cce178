#pragma once

#include "platform/refcounted.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <memory>

class QFile;
class QSaveFile;

namespace platform {

class SharedText;
class TextInputStream;
class TextOutputStream;

// A reference to a file or folder by path; the item need not exist.
class FolderItem : public RefCounted {
public:
    explicit FolderItem(QString path) : path_(std::move(path)) { }

    QString NativePath() const { return path_; }
    // The item of that name inside this folder, whether or not it exists.
    Ref<FolderItem> Child(const QString& name) const;
    bool Exists() const;
    // Opens the existing file for reading; nil when it cannot be opened.
    Ref<TextInputStream> OpenAsTextFile() const;
    // Starts a new text file in this item's place. The old file stays whole until the new one
    // is complete and closed; nil when it cannot be started.
    Ref<TextOutputStream> CreateTextFile() const;

private:
    QString path_;
};

// SpecialFolder.Preferences: the user's preferences folder ($XDG_CONFIG_HOME, else ~/.config).
namespace SpecialFolder {
Ref<FolderItem> Preferences();
}

// Reads UTF-8 text line by line. LF, CR LF and CR all end a line, and a leading byte-order mark
// is skipped, so a file made on another system reads back as the same lines. The file is read and
// decoded whole at the first read, and its lines share the decoded text's storage.
class TextInputStream : public RefCounted {
public:
    explicit TextInputStream(std::unique_ptr<QFile> file);
    ~TextInputStream() override;
    // The next line without its ending; an empty text at the end of the file.
    QString ReadLine();
    void Close();

private:
    void Load();
    std::unique_ptr<QFile> file_;
    std::unique_ptr<SharedText> text_;
    qsizetype pos_ = 0;
};

// Writes UTF-8 text lines ending in LF into a new file that replaces the old one only when
// Close has written all of it to disk.
class TextOutputStream : public RefCounted {
public:
    explicit TextOutputStream(std::unique_ptr<QSaveFile> file);
    ~TextOutputStream() override;
    void WriteLine(const QString& text);
    // Completes the file; false when anything could not be written (the old file is kept).
    bool Close();

private:
    void Flush();
    std::unique_ptr<QSaveFile> file_;
    QStringEncoder encoder_ { QStringEncoder::Utf8 };
    QByteArray buffer_;
    bool failed_ = false;
};

} // namespace platform
