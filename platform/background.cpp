/*
 * Runs pending Qt events from long loops. The header's inline points count pointCountdown down.
 * When it reaches zero, RunPendingEventsIfDue runs events at once in EveryPoint mode; otherwise it
 * reads the clock and runs them only when kInterval has passed since lastRun.
 */
#include "platform/background.h"

#include <QCoreApplication>

#include <chrono>

namespace platform {

namespace {

// The clock is read once every kPassesPerClockCheck passes, which keeps a pass to a decrement.
constexpr unsigned kPassesPerClockCheck = 32;
constexpr auto kInterval = std::chrono::milliseconds(5);

BackgroundMode mode = BackgroundMode::Throttled;
int depth = 0;
std::chrono::steady_clock::time_point lastRun;
std::function<void()> observer;

void RunPendingEvents()
{
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    // depth counts the event runs open right now. Once four are open, a point reached from inside
    // them leaves user input queued.
    if (depth >= kMaxUserInputNesting)
        flags |= QEventLoop::ExcludeUserInputEvents;
    ++depth;
    QCoreApplication::processEvents(flags);
    --depth;
    if (observer)
        observer();
    lastRun = std::chrono::steady_clock::now();
}

} // namespace

namespace detail {

unsigned pointCountdown = kPassesPerClockCheck;

bool RunPendingEventsIfDue()
{
    if (mode == BackgroundMode::EveryPoint) {
        pointCountdown = 1;
        RunPendingEvents();
        return true;
    }
    // The countdown is reset before the clock check, so a check that comes too early waits another
    // 32 passes before the next one.
    pointCountdown = kPassesPerClockCheck;
    if (std::chrono::steady_clock::now() - lastRun < kInterval)
        return false;
    RunPendingEvents();
    return true;
}

} // namespace detail

void SetBackgroundMode(BackgroundMode newMode)
{
    mode = newMode;
    detail::pointCountdown = newMode == BackgroundMode::EveryPoint ? 1 : kPassesPerClockCheck;
}

unsigned PointBatch(unsigned most)
{
    return mode == BackgroundMode::EveryPoint ? 1 : most;
}

int BackgroundNestingDepth()
{
    return depth;
}

void SetEventRunObserver(std::function<void()> newObserver)
{
    observer = std::move(newObserver);
}

} // namespace platform
