#pragma once

namespace tessary::bench {

// Measures the figures that the command line selects (all when it names none; otherwise those
// whose name contains one of its words) and prints one "name: median unit" line for each.
int RunBenchmark(int argc, char** argv);

} // namespace tessary::bench
