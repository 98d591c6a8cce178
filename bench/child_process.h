#pragma once

#include <QStringList>

namespace tessary::bench {

// What one child run cost: the time from its spawn to its exit, and the most memory it held.
struct ChildCost {
    double ms = 0;
    double peakMiB = 0;
};

// Runs this program again with `arguments`. A child that does not exit with 0, or exits without
// reporting its peak memory, fails the benchmark.
ChildCost TimeChild(const QStringList& arguments);

// Ends a child run with `status`, after telling the parent the child's peak resident memory.
// The kernel's own figure for a waited-for child is no use here: a spawned child inherits its
// parent's peak, and the benchmark itself holds a million words.
[[noreturn]] void ExitChild(int status);

} // namespace tessary::bench
