#pragma once

#include <string>
#include <vector>

#include "host/content/ContentError.h"

namespace test {

// Each error as the one line --validate prints for it.
inline std::vector<std::string> ContentErrorLines(const std::vector<host::content::ContentError>& errors) {
  std::vector<std::string> lines;
  for (const auto& error : errors) lines.push_back(error.ToString());
  return lines;
}

}  // namespace test
