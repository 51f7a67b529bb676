#pragma once

#include <cstddef>
#include <string_view>

namespace host::render {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The code point starting at `at`, which moves past it. A malformed or cut sequence reads as the replacement
// character and moves one byte on.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

}  // namespace host::render
