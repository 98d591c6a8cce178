#include "bench/corpus.h"

#include "bench/scratch.h"
#include "wordlist/default_word_set.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace tessary::bench {

namespace {

QByteArray LinesOf(const std::vector<std::string>& words)
{
    QByteArray bytes;
    for (const std::string& word : words) {
        bytes.append(word.data(), qsizetype(word.size()));
        bytes.append('\n');
    }
    return bytes;
}

// splitmix64: a fixed, portable sequence, so every run and machine gets the same words.
class Random {
public:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    unsigned Below(unsigned n) { return unsigned(Next() % n); }

private:
    std::uint64_t state_ = 20240601;
};

} // namespace

const std::vector<std::string>& Corpus::DefaultWords()
{
    if (defaultWords_.empty()) {
        const QByteArrayView text = DefaultWordSet();
        for (qsizetype from = 0; from <= text.size();) {
            qsizetype cr = text.indexOf('\r', from);
            if (cr < 0)
                cr = text.size();
            defaultWords_.emplace_back(text.data() + from, size_t(cr - from));
            from = cr + 1;
        }
        Check(int(defaultWords_.size()) == kDefaultCount, "the default word set changed size");
    }
    return defaultWords_;
}

const QByteArray& Corpus::DefaultFile()
{
    if (defaultFile_.isEmpty())
        defaultFile_ = LinesOf(DefaultWords());
    return defaultFile_;
}

const std::vector<std::string>& Corpus::MillionWords()
{
    if (millionWords_.empty()) {
        // Random strings of three to ten letters, repeats dropped, until a million remain. About
        // a quarter of all four-letter strings are among them, so "me?t" finds a few.
        Random random;
        std::unordered_set<std::string> words;
        words.reserve(size_t(kMillion) * 5 / 4);
        while (int(words.size()) < kMillion) {
            std::string word(3 + random.Below(8), 'a');
            for (char& c : word)
                c = char('a' + random.Below(26));
            words.insert(std::move(word));
        }
        millionWords_.assign(words.begin(), words.end());
        std::sort(millionWords_.begin(), millionWords_.end());
    }
    return millionWords_;
}

const QByteArray& Corpus::MillionFile()
{
    if (millionFile_.isEmpty())
        millionFile_ = LinesOf(MillionWords());
    return millionFile_;
}

std::vector<std::string> WordsNotIn(const std::vector<std::string>& sorted, int count)
{
    std::vector<std::string> words;
    for (int i = 0; int(words.size()) < count; ++i) {
        // "mbench" and the digits of i in base 26, as letters: a different word for every i.
        std::string word = "mbench";
        int n = i;
        do {
            word += char('a' + n % 26);
            n /= 26;
        } while (n > 0);
        if (!std::binary_search(sorted.begin(), sorted.end(), word))
            words.push_back(std::move(word));
    }
    return words;
}

} // namespace tessary::bench
