#pragma once

#include <functional>

namespace platform {

// The background-task point: long loops call it at the end of a pass. It runs pending events at
// most every few milliseconds, so a loop over a million rows stays responsive without paying
// for event processing on every pass.
namespace detail {
extern unsigned pointCountdown;
void RunPendingEventsIfDue();
} // namespace detail

inline void BackgroundTaskPoint()
{
    if (--detail::pointCountdown == 0)
        detail::RunPendingEventsIfDue();
}

enum class BackgroundMode {
    Throttled, // events at most every few milliseconds (the normal mode)
    EveryPoint, // events at every point, so that tests reproduce interleavings exactly
};
void SetBackgroundMode(BackgroundMode mode);

// Nested runs of user-started loops (a search started inside a search) are bounded: beyond this
// depth of points the point delivers no user input; it waits in the queue.
constexpr int kMaxUserInputNesting = 4;
int BackgroundNestingDepth();

// Called each time a point runs pending events; the benchmark measures the gaps with it.
void SetEventRunObserver(std::function<void()> observer);

} // namespace platform
