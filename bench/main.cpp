#include "bench/benchmark.h"
#include "bench/child_modes.h"
#include "bench/quiet_messages.h"

int main(int argc, char** argv)
{
    tessary::bench::QuietOffscreenNotes();
    // The benchmark starts itself again to time whole processes; those runs name their mode.
    if (tessary::bench::IsChildRun(argc, argv))
        return tessary::bench::RunChild(argc, argv);
    return tessary::bench::RunBenchmark(argc, argv);
}
