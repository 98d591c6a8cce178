#pragma once

#include <chrono>

namespace tessary::bench {

using Clock = std::chrono::steady_clock;

inline double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The wall time of one call, in milliseconds.
template<class F> double TimeMs(F&& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return MsBetween(start, Clock::now());
}

} // namespace tessary::bench
