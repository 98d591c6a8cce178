#pragma once

#include <QStringList>

namespace tessary::bench {

// Runs this program again with `arguments` and returns the time from the spawn to its exit,
// in milliseconds. A child that does not exit with 0 fails the benchmark.
double TimeChildMs(const QStringList& arguments);

} // namespace tessary::bench
