#pragma once

#include <optional>

namespace host::content {

// The numbers a field accepts, both bounds included.
struct NumberRange {
  std::optional<double> min;
  std::optional<double> max;
};

// What a text field names, as a content path; an empty text names nothing.
enum class PathTo { Nothing, Scene, Template };

// What a field declares beyond its kind. Options of a list apply to each of its elements, but
// for `notEmpty`, which is the list's own.
struct FieldOptions {
  NumberRange range;
  // A reference to a component that the file leaves out takes the first component of that type
  // on the component's own object (the value a field gets "when the component is reset").
  bool ownComponentByDefault = false;
  // The game cannot do without the value: a reference or asset may not be null, a text not empty.
  // A file that leaves the field out is held to the same through the field's default, the fields
  // of a record included.
  bool required = false;
  // A list with at least one element.
  bool notEmpty = false;
  PathTo pathTo = PathTo::Nothing;
};

// Both sets of options at once: `Min(0) | Max(1000)`, `Required() | NotEmpty()`.
inline FieldOptions operator|(FieldOptions options, const FieldOptions& more) {
  if (more.range.min) options.range.min = more.range.min;
  if (more.range.max) options.range.max = more.range.max;
  options.ownComponentByDefault = options.ownComponentByDefault || more.ownComponentByDefault;
  options.required = options.required || more.required;
  options.notEmpty = options.notEmpty || more.notEmpty;
  if (more.pathTo != PathTo::Nothing) options.pathTo = more.pathTo;
  return options;
}

// The options a list passes on to each of its elements.
inline FieldOptions OptionsOfEachElement(FieldOptions options) {
  options.notEmpty = false;
  return options;
}

inline FieldOptions Range(double min, double max) {
  FieldOptions options;
  options.range = {min, max};
  return options;
}
inline FieldOptions Min(double min) {
  FieldOptions options;
  options.range.min = min;
  return options;
}
inline FieldOptions Max(double max) {
  FieldOptions options;
  options.range.max = max;
  return options;
}
inline FieldOptions OwnComponentByDefault() {
  FieldOptions options;
  options.ownComponentByDefault = true;
  return options;
}
inline FieldOptions Required() {
  FieldOptions options;
  options.required = true;
  return options;
}
inline FieldOptions NotEmpty() {
  FieldOptions options;
  options.notEmpty = true;
  return options;
}
// A text that is empty or the content path of a scene the scene manager can load.
inline FieldOptions ScenePath() {
  FieldOptions options;
  options.pathTo = PathTo::Scene;
  return options;
}
// A text that is empty or the content path of a template.
inline FieldOptions TemplatePath() {
  FieldOptions options;
  options.pathTo = PathTo::Template;
  return options;
}

}  // namespace host::content
