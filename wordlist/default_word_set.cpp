#include "wordlist/default_word_set.h"

#include <QResource>

namespace tessary {

QByteArrayView DefaultWordSet()
{
    // Stored uncompressed, so the resource's bytes are the text itself.
    static const QResource resource(QStringLiteral(":/data/default_word_set.txt"));
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace tessary
