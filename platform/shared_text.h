#pragma once

#include <QString>

namespace platform {

// One decoded text cut into pieces (lines, rows) that share its storage: a piece costs a
// reference instead of an allocation and a copy. Each piece is an ordinary QString: changing one
// copies it first, and the storage goes with the last piece. The character after a piece is
// overwritten with a NUL when the piece is taken, so that every piece ends like a QString of its
// own; read that character (the line end) before taking the piece.
class SharedText {
public:
    explicit SharedText(QString text);

    qsizetype Size() const { return text_.size(); }
    const char16_t* Chars() const { return chars_; }
    // The `length` characters from `from`; empty pieces share nothing.
    QString Piece(qsizetype from, qsizetype length);

private:
    QString text_;
    char16_t* chars_ = nullptr;
};

} // namespace platform
