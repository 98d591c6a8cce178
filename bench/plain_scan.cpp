/*
 * Collects pointers into `words` for each word as long as the pattern whose characters all match,
 * '?' matching any one; "me?t" fits "meat" but not "meats".
 */
#include "bench/plain_scan.h"

namespace tessary::bench {

void PlainScan(const std::vector<std::string>& words, std::string_view pattern,
    std::vector<const std::string*>& hits)
{
    hits.clear();
    for (const std::string& word : words) {
        if (word.size() != pattern.size())
            continue;
        bool fits = true;
        for (size_t i = 0; i < pattern.size() && fits; ++i)
            fits = pattern[i] == '?' || pattern[i] == word[i];
        if (fits)
            hits.push_back(&word);
    }
}

} // namespace tessary::bench
