#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/ContentError.h"
#include "host/content/Json.h"

namespace host::content {

// What a content file holds, told by its top-level key:
//   {"scene": [object, ...]}                 a scene
//   {"template": object}                     a template
//   {"$type": "Full::Name", field: value}    a data asset of a registered asset type
// where an object is
//   {"$id": "player", "name": "Player", "active": true, "tag": "MainCamera", "layer": 0,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"$type": "Full::Name", "$id": "health", "$enabled": true, field: value}],
//    "children": [object, ...]}
// or a placed template with some of its values replaced:
//   {"template": "templates/Enemy", "$id": "enemy", "name": "Enemy 1", "transform": {...},
//    "overrides": {"health": {"maxHealth": 50}}}
// Field values: numbers, booleans, texts, lists ([x, y, z] for vectors, [r, g, b, a] for colours),
// enumeration value names, objects for records ({"$type": ...} for a record held through its
// base), {"$ref": "id"} for an object or component of the same file ("enemy/health" inside a
// placed template), content paths ("levels/Level01") for assets and templates, null for none.
enum class ContentKind { Scene, Template, Asset };

// The parsed document, or nothing with the error.
std::unique_ptr<Json> ParseContentFile(std::string_view text, const std::string& file,
                                       std::vector<ContentError>& errors);
// What the document is, or nothing with the error.
std::optional<ContentKind> KindOfContent(const Json& document, const std::string& file,
                                         std::vector<ContentError>& errors);

}  // namespace host::content
