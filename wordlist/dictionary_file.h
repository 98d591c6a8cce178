#pragma once

#include "platform/files.h"

namespace tessary {

// The dictionary file: "tessarydictionary.txt" in the user's preferences folder, one word per
// line in the order of the word list.
platform::Ref<platform::FolderItem> DictionaryFile();

} // namespace tessary
