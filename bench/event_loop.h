#pragma once

#include <functional>

namespace tessary::bench {

// Runs `work` once the application's event loop is running and idle: through a zero-timer
// that is posted from inside the loop, so that what start-up left queued runs first. Start-up
// runs pending events itself at background-task points; the first timer waits those out.
void WhenLoopIdle(std::function<void()> work);

// Runs the events that an operation left pending (the lists' views catching up, repaints) until
// none is left.
void RunPendingEvents();

} // namespace tessary::bench
