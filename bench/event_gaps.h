#pragma once

#include "bench/timing.h"

#include <vector>

namespace tessary::bench {

// How long the user interface went without answering: the moments at which background-task
// points ran pending events, recorded from construction until Stop or destruction.
class EventGaps {
public:
    EventGaps();
    ~EventGaps();
    EventGaps(const EventGaps&) = delete;
    EventGaps& operator=(const EventGaps&) = delete;

    // Counts now as a run of events: the edges of an operation that starts and ends with the
    // event loop free.
    void Mark();
    void Stop();
    // The longest time between two recorded moments; 0 with fewer than two.
    double LongestMs() const;
    int Runs() const { return int(moments_.size()); }

private:
    std::vector<Clock::time_point> moments_;
};

} // namespace tessary::bench
