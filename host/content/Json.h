#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace host::content {

// Keeps the keys in file order, so errors and dumps follow the file.
using Json = nlohmann::ordered_json;

// "a number", "a text"...: what a value is, in the words of an error message.
std::string_view JsonKindName(const Json& value);

}  // namespace host::content
