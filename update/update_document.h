#pragma once

#include <QString>

namespace tessary::update {

// The update document reader: the value of an element is the text between the first start tag
// of its name and the next end tag, taken as it stands. Never fails: a missing start tag, or no
// end tag after it, gives "".
QString startTag(const QString& name);
QString endTag(const QString& name);
QString returnValue(const QString& document, const QString& name);

} // namespace tessary::update
