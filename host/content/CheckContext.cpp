/*
 * Keeps the JSON path of the current value in one string, which At and AtSavedPath lengthen and
 * the returned guards cut back to its former length. Errors copy that path as they are reported,
 * so guards must end in the reverse order of their making.
 */
#include "host/content/CheckContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace host::content {

namespace {
bool IsPlainKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
  });
}
}  // namespace

void CheckContext::Error(std::string message) { errors_.push_back({file_, path_, std::move(message)}); }

void CheckContext::WrongKind(std::string_view expected, const Json& found) {
  Error(fmt::format("expected {}, found {}", expected, JsonKindName(found)));
}

void CheckContext::Missing(std::string_view needed) { Error(fmt::format("needs {}; none is given", needed)); }

CheckContext::Step CheckContext::At(std::string_view key) {
  const std::size_t length = path_.size();
  if (IsPlainKey(key)) {
    path_ += '.';
    path_ += key;
  } else {
    path_ += '[';
    // A key such as "max speed" is written as ["max speed"]; bytes that are not valid UTF-8 are
    // replaced, where the default handler would throw.
    path_ += Json(std::string(key)).dump(-1, ' ', true, Json::error_handler_t::replace);
    path_ += ']';
  }
  ++depth_;
  return Step(*this, length);
}

CheckContext::Step CheckContext::At(std::size_t index) {
  const std::size_t length = path_.size();
  path_ += fmt::format("[{}]", index);
  ++depth_;
  return Step(*this, length);
}

CheckContext::Step CheckContext::AtSavedPath(std::string_view suffix) {
  const std::size_t length = path_.size();
  path_ += suffix;
  // The whole suffix counts as one level, however many steps it holds.
  ++depth_;
  return Step(*this, length);
}

bool CheckContext::CanDescend() {
  if (depth_ < kMaxDepth) return true;
  if (!reportedDepth_) {
    reportedDepth_ = true;
    Error(fmt::format("values are nested deeper than {} levels", kMaxDepth));
  }
  return false;
}

}  // namespace host::content
