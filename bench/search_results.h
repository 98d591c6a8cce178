#pragma once

#include "platform/listbox.h"

#include <string>
#include <vector>

namespace tessary::bench {

// Fails the benchmark unless a search's result list holds exactly `hits`, in order, and then
// the closing row.
void CheckSearchResults(
    const platform::Listbox& results, const std::vector<const std::string*>& hits);

} // namespace tessary::bench
