#pragma once

#include "platform/object.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tessary::ui {

// Writes a layout property stream: entries of a name, one space and the value, whose width
// follows from the property's type. The streams of the windows are written with it once and
// stay constant for the run.
class StreamWriter {
public:
    StreamWriter& Int32(const char* name, std::int32_t value);
    StreamWriter& Boolean(const char* name, bool value);
    StreamWriter& Color(const char* name, platform::Color value);
    // UTF-8 bytes, counted in bytes.
    StreamWriter& String(const char* name, QByteArrayView utf8);
    // A text; its line breaks are stored as one CR each.
    StreamWriter& Text(const char* name, const QString& text);
    // Appends entries written elsewhere.
    StreamWriter& Raw(QByteArrayView entries);

    const QByteArray& Bytes() const { return bytes_; }

private:
    void Name(const char* name);
    QByteArray bytes_;
};

} // namespace tessary::ui
