#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary::bench {

// The baseline of the search: the words that fit a pattern of lower-case letters and '?', in a
// tight loop over plain strings. `hits` is cleared first and keeps its storage between scans.
void PlainScan(const std::vector<std::string>& words, std::string_view pattern,
    std::vector<const std::string*>& hits);

} // namespace tessary::bench
