/*
 * Takes medians of samples, decides which figures the command line wants and prints their lines.
 */
#include "bench/report.h"

#include "bench/scratch.h"

#include <algorithm>
#include <cstdio>

namespace tessary::bench {

double Median(std::vector<double> samples)
{
    Check(!samples.empty(), "a figure has no samples");
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    // An odd count takes the middle sample, an even count the mean of the two middle ones: {1, 3,
    // 5, 9} gives 4.
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

bool Report::Wants(std::string_view figure) const
{
    // With no filters every figure is wanted; otherwise a filter only has to occur in the name, so
    // "search" wants both search_meet_ms and search_1m_ms.
    return filters_.empty()
        || std::any_of(filters_.begin(), filters_.end(),
            [&](const std::string& f) { return figure.find(f) != std::string_view::npos; });
}

bool Report::WantsAny(const std::vector<std::string_view>& figures) const
{
    return std::any_of(
        figures.begin(), figures.end(), [&](std::string_view f) { return Wants(f); });
}

void Report::Line(std::string_view figure, double value, std::string_view unit) const
{
    if (!Wants(figure))
        return;
    std::printf("%.*s: %.2f %.*s\n", int(figure.size()), figure.data(), value, int(unit.size()),
        unit.data());
    // Each line as soon as it is known: a whole run takes a while.
    std::fflush(stdout);
}

} // namespace tessary::bench
