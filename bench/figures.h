#pragma once

#include "bench/corpus.h"
#include "bench/report.h"

#include <string_view>
#include <vector>

namespace tessary::bench {

// A group of figures that share their runs. Its function measures what the wanted figures need,
// baselines included, and prints those figures.
struct FigureGroup {
    std::vector<std::string_view> figures;
    void (*measure)(const Report& report, Corpus& corpus);
};
// Every group, in the order of a whole run.
const std::vector<FigureGroup>& FigureGroups();

// Whole processes from spawn to an idle event loop: a bare Qt window; Tessary with an empty, the
// default and a million-word dictionary file, and with none (the first start); and the same
// windows written with Qt widgets by hand, with the same files.
void StartupFigures(const Report& report, Corpus& corpus);
// The search through the Start button on the default set, beside a plain scan of the same words.
void SearchFigures(const Report& report, Corpus& corpus);
// Adding, deleting and restoring the default set through the word-list window's buttons.
void EditFigures(const Report& report, Corpus& corpus);
// Removing repeated words from the default set beside a plain double loop over the same words,
// and the developer test on it.
void DedupeFigures(const Report& report, Corpus& corpus);
// Quitting with the default set beyond quitting with an empty word list.
void QuitSaveFigure(const Report& report, Corpus& corpus);
// Search, adding a word and quitting on the million-word list, and the longest event gaps while
// saving it and while a first start copies the default set.
void MillionFigures(const Report& report, Corpus& corpus);

// Fetching an update document of about 1 KB and a body of 1,000,000 bytes from a loopback server
// in a thread of its own, beside the same fetches through Qt's own HTTP client, and how far the
// resident memory rises while the large one runs.
void UpdateFetchFigures(const Report& report, Corpus& corpus);
// File > Print Help to a finished PDF: the help text, and about 100 pages of text beside Qt
// printing the same text by itself.
void PrintFigures(const Report& report, Corpus& corpus);

// Show Help until the whole help text has been checked, the spelling dictionary's load included,
// beside a bare load of the same dictionary plus opening the help window without the check; one
// typed character until its paragraph is marked again; and the longest event gap while the help
// window opens with its first marks.
void SpellFigures(const Report& report, Corpus& corpus);

// The median time of quitting a run whose word list is empty: what every quit costs besides
// writing words. Measured once.
double BareQuitMs();
// The median of the longest event gap while a first start copies and saves the default set.
double FirstStartGapMs(Corpus& corpus);

} // namespace tessary::bench
