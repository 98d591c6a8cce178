#pragma once

#include <functional>

namespace platform {

// The background-task point: long loops call it at the end of a pass. It runs pending events at
// most every few milliseconds, so a loop over a million rows stays responsive without paying
// for event processing on every pass.
namespace detail {
extern unsigned pointCountdown;
// Whether events ran.
bool RunPendingEventsIfDue();
} // namespace detail

inline void BackgroundTaskPoint()
{
    if (--detail::pointCountdown == 0)
        detail::RunPendingEventsIfDue();
}

// For loops whose passes cost nanoseconds: n points in a row, of which only the last may run
// events, so that the clock is read once a batch instead of every few dozen passes. Returns
// whether events ran, so that a loop that keeps rows or positions checks them again only then.
inline bool BackgroundTaskPoints(unsigned n)
{
    if (detail::pointCountdown > n) {
        detail::pointCountdown -= n;
        return false;
    }
    return detail::RunPendingEventsIfDue();
}
// The batch such a loop passes: `most` points, or 1 while events run at every point.
unsigned PointBatch(unsigned most);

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
