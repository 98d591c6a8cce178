/*
 * Fails the benchmark unless a search's result list holds exactly the expected words, in order,
 * followed by the closing row.
 */
#include "bench/search_results.h"

#include "bench/scratch.h"

namespace tessary::bench {

void CheckSearchResults(
    const platform::Listbox& results, const std::vector<const std::string*>& hits)
{
    // The list holds one row more than the hits: for two hits, three rows, with rows 0 and 1 the
    // words and row 2 the closing row.
    Check(results.ListCount() == int(hits.size()) + 1, "a search listed a wrong number of rows");
    for (size_t i = 0; i < hits.size(); ++i)
        Check(results.Cell(int(i), 0) == QString::fromStdString(*hits[i]),
            "a search listed a wrong word");
    Check(results.Cell(int(hits.size()), 0) == u"That's all folks!", "the closing row is missing");
}

} // namespace tessary::bench
