// Checks the committed default word set byte for byte against the shape the
// application relies on: CR-separated, sorted, lower-case, and with fixed
// per-length and per-first-letter counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef TESSARY_DEFAULT_WORD_SET_PATH
#error "TESSARY_DEFAULT_WORD_SET_PATH must name the default word set file"
#endif

namespace {

// Keeps the file's raw bytes next to the entries split from them, so the tests can check the byte
// layout and the word content from a single read.
struct WordSet {
    std::string bytes;
    std::vector<std::string> entries;
};

// Reads and splits the file once, on the first call, into a function-local static, and every later
// call returns that same object. The split uses CR alone. For the bytes "ab\rc", the first find
// gives 2 and pushes "ab", and start becomes 3. The second find gives npos, so substr takes the
// rest, "c", and the loop ends. A trailing CR would leave an empty last entry. An empty or
// unreadable file leaves no entries at all.
const WordSet& wordSet()
{
    static const WordSet set = [] {
        WordSet s;
        // Binary mode keeps the bytes as stored, so the separator and byte counts below see the
        // file's own CRs untranslated.
        std::ifstream in(TESSARY_DEFAULT_WORD_SET_PATH, std::ios::binary);
        s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (!s.bytes.empty()) {
            // When no CR is left, cr is npos, and cr - start is still large enough for substr to
            // take everything up to the end.
            const std::size_t cr = s.bytes.find('\r', start);
            s.entries.push_back(s.bytes.substr(start, cr - start));
            if (cr == std::string::npos)
                break;
            start = cr + 1;
        }
        return s;
    }();
    return set;
}

// The binary search gives correct answers only because the entries are strictly ascending by byte,
// which EntriesAreStrictlyAscendingFromAToZygote checks. The string_view comparator compares a
// view with the stored strings without building a std::string.
bool contains(std::string_view word)
{
    const auto& e = wordSet().entries;
    return std::binary_search(
        e.begin(), e.end(), word, [](std::string_view a, std::string_view b) { return a < b; });
}

constexpr std::string_view kApostropheEntry = "today'll";

TEST(DefaultWordSet, FileIsCrSeparatedWithoutLineFeedsOrTrailingSeparator)
{
    const auto& s = wordSet();
    ASSERT_FALSE(s.bytes.empty()) << "cannot read " << TESSARY_DEFAULT_WORD_SET_PATH;
    // These numbers agree with each other. 48,716 separators give 48,717 entries, and 386,171 word
    // bytes plus 48,716 one-byte separators make the file's 434,887 bytes.
    EXPECT_EQ(s.bytes.size(), 434887u);
    EXPECT_EQ(std::count(s.bytes.begin(), s.bytes.end(), '\r'), 48716);
    EXPECT_EQ(s.bytes.find('\n'), std::string::npos);
    // Neither end may be a CR, so the split yields no empty first or last entry.
    EXPECT_NE(s.bytes.front(), '\r');
    EXPECT_NE(s.bytes.back(), '\r');

    ASSERT_EQ(s.entries.size(), 48717u);
    std::size_t wordBytes = 0;
    for (const auto& entry : s.entries) {
        // An empty entry in the middle can only come from two CRs in a row.
        EXPECT_FALSE(entry.empty()) << "two separators in a row";
        wordBytes += entry.size();
    }
    EXPECT_EQ(wordBytes, 386171u);
}

TEST(DefaultWordSet, EntriesAreLowerCaseLettersExceptOneApostropheEntry)
{
    const auto& s = wordSet();
    // The file holds exactly one apostrophe. The loop below shows that it lies in kApostropheEntry
    // and that every other entry is plain a to z.
    EXPECT_EQ(std::count(s.bytes.begin(), s.bytes.end(), '\''), 1);
    std::vector<std::string> withOtherBytes;
    for (const auto& entry : s.entries) {
        const bool plain
            = std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (!plain)
            withOtherBytes.push_back(entry);
    }
    EXPECT_EQ(withOtherBytes, std::vector<std::string> { std::string(kApostropheEntry) });
}

TEST(DefaultWordSet, EntriesAreStrictlyAscendingFromAToZygote)
{
    const auto& e = wordSet().entries;
    ASSERT_FALSE(e.empty());
    // std::string compares through char_traits<char>, i.e. as unsigned bytes.
    const auto firstBad = std::adjacent_find(
        e.begin(), e.end(), [](const std::string& a, const std::string& b) { return !(a < b); });
    EXPECT_EQ(firstBad, e.end()) << "\"" << *firstBad << "\" is not before \"" << *(firstBad + 1)
                                 << "\"";
    // The first and last entries pin both ends of the order, so a truncated or unsorted file fails
    // here even when the counts match.
    EXPECT_EQ(e.front(), "a");
    EXPECT_EQ(e.back(), "zygote");
}

TEST(DefaultWordSet, CountsByLengthMatchTable)
{
    // The counts sum to 48,717, one for each entry. The single 28-letter entry is the long word
    // listed in RequiredWordsArePresentAndForbiddenOnesAbsent.
    const std::map<std::size_t, int> expected = {
        { 1, 2 },
        { 2, 132 },
        { 3, 753 },
        { 4, 2503 },
        { 5, 4485 },
        { 6, 6585 },
        { 7, 7994 },
        { 8, 7660 },
        { 9, 6543 },
        { 10, 4849 },
        { 11, 3182 },
        { 12, 1942 },
        { 13, 1145 },
        { 14, 536 },
        { 15, 245 },
        { 16, 82 },
        { 17, 47 },
        { 18, 23 },
        { 19, 3 },
        { 20, 2 },
        { 21, 2 },
        { 22, 1 },
        { 28, 1 },
    };
    std::map<std::size_t, int> actual;
    for (const auto& entry : wordSet().entries)
        ++actual[entry.size()];
    EXPECT_EQ(actual, expected);

    std::set<std::string> oneLetter;
    for (const auto& entry : wordSet().entries)
        if (entry.size() == 1)
            oneLetter.insert(entry);
    // Exactly two entries have one letter, and they are these two.
    EXPECT_EQ(oneLetter, (std::set<std::string> { "a", "i" }));
}

TEST(DefaultWordSet, CountsByFirstLetterMatchTable)
{
    // The counts sum to 48,717, and only a to z appear as keys. This fits the lower-case rule,
    // since the apostrophe entry begins with 't'.
    const std::map<char, int> expected = {
        { 'a', 3721 },
        { 'b', 3306 },
        { 'c', 4817 },
        { 'd', 2920 },
        { 'e', 2141 },
        { 'f', 1993 },
        { 'g', 1519 },
        { 'h', 1719 },
        { 'i', 2138 },
        { 'j', 447 },
        { 'k', 426 },
        { 'l', 1531 },
        { 'm', 2495 },
        { 'n', 887 },
        { 'o', 1036 },
        { 'p', 3671 },
        { 'q', 252 },
        { 'r', 2821 },
        { 's', 5464 },
        { 't', 2365 },
        { 'u', 832 },
        { 'v', 741 },
        { 'w', 1244 },
        { 'x', 10 },
        { 'y', 148 },
        { 'z', 73 },
    };
    std::map<char, int> actual;
    for (const auto& entry : wordSet().entries)
        if (!entry.empty())
            ++actual[entry.front()];
    EXPECT_EQ(actual, expected);
}

TEST(DefaultWordSet, RequiredWordsArePresentAndForbiddenOnesAbsent)
{
    // Each case pairs a word with whether contains must find it. The misses cover a capitalised
    // spelling, a possessive that differs from the one apostrophe entry, and three words that sort
    // after "zygote".
    const struct {
        std::string_view word;
        bool present;
    } cases[] = {
        { "a", true },
        { "i", true },
        { "today", true },
        { kApostropheEntry, true },
        { "todd", true },
        { "meat", true },
        { "meet", true },
        { "melt", true },
        { "zebra", true },
        { "zygote", true },
        { "antidisestablishmentarianism", true },
        { "aaron", true },
        { "boston", true },
        { "nasa", true },
        { "podcast", false },
        { "today's", false },
        { "Aaron", false },
        { "zygotes", false },
        { "zymurgy", false },
        { "zzz", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains(c.word), c.present) << c.word;
}

TEST(DefaultWordSet, PatternMeQuestionTMatchesExactlyThreeWords)
{
    std::vector<std::string> matches;
    // Matches the pattern me?t by length, prefix and last letter. The matches come back in file
    // order, which is ascending, so the expected vector is in that order.
    for (const auto& entry : wordSet().entries)
        if (entry.size() == 4 && entry.starts_with("me") && entry[3] == 't')
            matches.push_back(entry);
    EXPECT_EQ(matches, (std::vector<std::string> { "meat", "meet", "melt" }));
}

} // namespace
