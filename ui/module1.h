#pragma once

#include <cstdint>

// The module of shared state.
namespace tessary::Module1 {

// The row of the word list at which a search starts or resumes.
inline std::int32_t P = 0;
// The number of words in the word list, as last counted.
inline std::int32_t NoWords = 0;

} // namespace tessary::Module1
