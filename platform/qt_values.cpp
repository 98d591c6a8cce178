/*
 * Maps the framework's font names and alignment codes onto Qt values.
 */
#include "platform/qt_values.h"

#include <QApplication>

namespace platform {

QFont ResolveFont(const QString& name, bool bold, bool italic, bool underline)
{
    QFont font = QApplication::font();
    if (name.compare(u"System", Qt::CaseInsensitive) != 0)
        font.setFamilies({ name, QApplication::font().family() });
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

Qt::Alignment HorizontalAlignment(std::int32_t code, bool labelCodes)
{
    // Shifting label codes up by one puts them on the text-field scale: label 1 becomes 2,
    // centred. Any other code falls to left.
    if (labelCodes)
        code += 1;
    switch (code) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace platform
