#include "platform/shared_text.h"

namespace platform {

SharedText::SharedText(QString text) : text_(std::move(text))
{
    // Written through this pointer later: taken while the text is still unshared.
    if (!text_.isEmpty())
        chars_ = reinterpret_cast<char16_t*>(text_.data());
}

QString SharedText::Piece(qsizetype from, qsizetype length)
{
    if (length <= 0)
        return {};
    // No piece covers the character after this one (a line end, or the text's own final NUL).
    chars_[from + length] = u'\0';
    QString::DataPointer& storage = text_.data_ptr();
    storage.d_ptr()->ref();
    return QString(QString::DataPointer(storage.d_ptr(), chars_ + from, length));
}

} // namespace platform
