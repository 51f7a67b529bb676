#pragma once

#include <optional>

namespace host::content {

// The numbers a field accepts, both bounds included.
struct NumberRange {
  std::optional<double> min;
  std::optional<double> max;
};

// What a field declares beyond its kind.
struct FieldOptions {
  NumberRange range;
  // A reference to a component that the file leaves out takes the first component of that type
  // on the component's own object (the value a field gets "when the component is reset").
  bool ownComponentByDefault = false;
};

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
inline FieldOptions OwnComponentByDefault() {
  FieldOptions options;
  options.ownComponentByDefault = true;
  return options;
}

}  // namespace host::content
