#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary::bench {

double Median(std::vector<double> samples);

// The figures asked for on the command line and the printing of their lines.
class Report {
public:
    explicit Report(std::vector<std::string> filters) : filters_(std::move(filters)) { }

    bool Wants(std::string_view figure) const;
    bool WantsAny(const std::vector<std::string_view>& figures) const;
    // Prints "name: value unit" when the figure is wanted.
    void Line(std::string_view figure, double value, std::string_view unit) const;

private:
    std::vector<std::string> filters_;
};

} // namespace tessary::bench
