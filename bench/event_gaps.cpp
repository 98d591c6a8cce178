#include "bench/event_gaps.h"

#include "platform/background.h"

#include <algorithm>

namespace tessary::bench {

EventGaps::EventGaps()
{
    // Room for a long run, so that recording a moment hardly ever allocates.
    moments_.reserve(1024);
    platform::SetEventRunObserver([this] { Mark(); });
}

EventGaps::~EventGaps()
{
    Stop();
}

void EventGaps::Mark()
{
    moments_.push_back(Clock::now());
}

void EventGaps::Stop()
{
    platform::SetEventRunObserver(nullptr);
}

double EventGaps::LongestMs() const
{
    double longest = 0;
    for (size_t i = 1; i < moments_.size(); ++i)
        longest = std::max(longest, MsBetween(moments_[i - 1], moments_[i]));
    return longest;
}

} // namespace tessary::bench
