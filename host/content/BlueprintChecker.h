#pragma once

#include <string_view>

namespace host::content {

class CheckContext;
struct Blueprint;

// Check the document of a scene or template file into its blueprint, field values included;
// every fault goes to the context.
void CheckSceneDocument(Blueprint& blueprint, CheckContext& context);
void CheckTemplateDocument(Blueprint& blueprint, CheckContext& context, std::string_view templateName);

}  // namespace host::content
