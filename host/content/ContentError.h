#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace host::content {

// One fault of a content file: the file (relative to the content folder), the JSON path of the
// value at fault ("$.scene[0].components[1].speed") and what is wrong.
struct ContentError {
  std::string file;
  std::string path;
  std::string message;

  // "scenes/Level.json: $.scene[0].name: expected a text, found a number"
  std::string ToString() const;
  friend bool operator==(const ContentError&, const ContentError&) = default;
};

// A load refused because of content errors; what() lists them one a line.
class ContentException : public std::runtime_error {
 public:
  explicit ContentException(std::vector<ContentError> errors);
  const std::vector<ContentError>& Errors() const { return errors_; }

 private:
  std::vector<ContentError> errors_;
};

}  // namespace host::content
