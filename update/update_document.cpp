/*
 * Builds tags from an element name and cuts an element's text out of the document by plain
 * substring search, without parsing any markup.
 */
#include "update/update_document.h"

#include "platform/text.h"

namespace tessary::update {

using platform::InStr;
using platform::Len;
using platform::Mid;

QString startTag(const QString& name)
{
    return u'<' + name + u'>';
}

QString endTag(const QString& name)
{
    return QStringLiteral("</") + name + u'>';
}

QString returnValue(const QString& document, const QString& name)
{
    const QString start = startTag(name);
    const int p = InStr(document, start);
    if (p == 0)
        return QString();
    const int s = p + Len(start);
    // The end tag is searched only from just after the start tag onward.
    const int q = InStr(s, document, endTag(name));
    if (q == 0)
        return QString();
    return Mid(document, s, q - s);
}

} // namespace tessary::update
