#pragma once

#include <string>
#include <string_view>

namespace Tallowick::Strongbox {

// Save text is scrambled per UTF-16 code unit, so scrambled text can hold surrogate units that
// pair with nothing. Files hold such text in generalised UTF-8: valid pairs as ordinary 4-byte
// sequences, every lone surrogate as its own 3-byte sequence (as if it were a character). Plain
// text is therefore ordinary UTF-8, and every code unit reads back exactly.
std::u16string DecodeUtf8Units(std::string_view bytes);
std::string EncodeUtf8Units(std::u16string_view units);

}  // namespace Tallowick::Strongbox
