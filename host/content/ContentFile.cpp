#include "host/content/ContentFile.h"

#include "host/content/CheckContext.h"
#include "host/content/JsonNesting.h"

namespace host::content {

std::unique_ptr<Json> ParseContentFile(std::string_view text, const std::string& file,
                                       std::vector<ContentError>& errors) {
  // Copying or comparing a parsed document recurses once per level, so the depth the checks
  // accept is the most a file may hold.
  if (const auto problem = NestingProblem(text, CheckContext::kMaxDepth)) {
    errors.push_back({file, "$", *problem});
    return nullptr;
  }
  try {
    return std::make_unique<Json>(Json::parse(text.begin(), text.end()));
  } catch (const Json::exception& error) {
    std::string message = error.what();
    // The library's own prefix ("[json.exception.parse_error.101] ") says nothing to a designer.
    if (const std::size_t prefix = message.find("] "); prefix != std::string::npos) message.erase(0, prefix + 2);
    errors.push_back({file, "$", "not valid JSON: " + message});
    return nullptr;
  }
}

std::optional<ContentKind> KindOfContent(const Json& document, const std::string& file,
                                         std::vector<ContentError>& errors) {
  if (document.is_object()) {
    const bool asset = document.contains("$type");
    const bool scene = document.contains("scene");
    const bool isTemplate = document.contains("template");
    if (asset + scene + isTemplate == 1) {
      return asset ? ContentKind::Asset : scene ? ContentKind::Scene : ContentKind::Template;
    }
  }
  errors.push_back({file, "$",
                    "a content file is an object with one of the keys \"scene\" (a scene), \"template\" (a template) "
                    "or \"$type\" (a data asset)"});
  return std::nullopt;
}

}  // namespace host::content
