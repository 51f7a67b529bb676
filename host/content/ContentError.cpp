/*
 * Turns content errors into text, joined by newlines for the exception's message.
 */
#include "host/content/ContentError.h"

namespace host::content {

namespace {
std::string JoinLines(const std::vector<ContentError>& errors) {
  std::string text;
  for (const ContentError& error : errors) {
    if (!text.empty()) text += '\n';
    text += error.ToString();
  }
  return text;
}
}  // namespace

std::string ContentError::ToString() const { return file + ": " + path + ": " + message; }

// The base is initialised before the member, so the errors are read before they are moved.
ContentException::ContentException(std::vector<ContentError> errors)
    : std::runtime_error(JoinLines(errors)), errors_(std::move(errors)) {}

}  // namespace host::content
