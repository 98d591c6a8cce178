#pragma once

#include <QByteArrayView>

namespace tessary {

// The default word set built into the application: 48,717 lower-case words in ascending order,
// separated by single CR characters.
QByteArrayView DefaultWordSet();

} // namespace tessary
