#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace tessary::bench {

// The word lists of the benchmark and their dictionary files (one word per line, LF).
class Corpus {
public:
    static constexpr int kDefaultCount = 48717;
    static constexpr int kMillion = 1'000'000;

    // The application's default word set.
    const std::vector<std::string>& DefaultWords();
    const QByteArray& DefaultFile();
    // A million distinct lower-case words, sorted: made on first use, the same on every run.
    const std::vector<std::string>& MillionWords();
    const QByteArray& MillionFile();

private:
    std::vector<std::string> defaultWords_, millionWords_;
    QByteArray defaultFile_, millionFile_;
};

// `count` different words that the sorted list lacks and that sort into its middle, so that
// adding one gives the list's sort work to do.
std::vector<std::string> WordsNotIn(const std::vector<std::string>& sorted, int count);

} // namespace tessary::bench
