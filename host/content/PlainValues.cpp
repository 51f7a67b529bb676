/*
 * Checks, reads and dumps the simple field values: booleans, texts, numbers and short number
 * lists. Check reports faults through the context and returns normally; Read then converts without
 * testing again, so it must be given JSON that passed Check. The target and source pointers are
 * untyped, and each class casts them to its own C++ type, so a value type must be paired with a
 * field of exactly that type.
 */
#include "host/content/PlainValues.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "host/content/CheckContext.h"
#include "host/content/LoadSession.h"
#include "host/content/ReferenceValues.h"
#include "host/content/Template.h"

namespace host::content {

namespace {
std::string Shown(double number) { return fmt::format("{}", number); }

// Words the missing-value message by what the text should lead to; a text that is no path falls
// through to the general wording.
std::string_view TextNeeded(PathTo pathTo) {
  switch (pathTo) {
    case PathTo::Scene:
      return "the content path of a scene";
    case PathTo::Template:
      return "the content path of a template";
    case PathTo::Nothing:
      break;
  }
  return "a text";
}
}  // namespace

// Tests run from kind to whole number to C++ limits to field range, and the first failure ends the
// check, so a number gets at most one error. All bounds are inclusive.
bool CheckNumber(const Json& value, CheckContext& context, const NumberRange& range, const NumberLimits& limits) {
  if (!value.is_number()) {
    context.WrongKind(limits.integer ? "an integer" : "a number", value);
    return false;
  }
  const double number = value.get<double>();
  // A number written with a decimal point is fine for an integer field if it has no fraction: 3.0
  // passes and 3.5 is refused.
  if (limits.integer && value.is_number_float() && std::floor(number) != number) {
    context.Error("expected an integer, found " + value.dump());
    return false;
  }
  if (number < limits.min || number > limits.max) {
    context.Error(fmt::format("{} does not fit {}", value.dump(), limits.typeName));
    return false;
  }
  const bool belowMin = range.min && number < *range.min;
  const bool aboveMax = range.max && number > *range.max;
  if (belowMin || aboveMax) {
    // With both bounds set, the message shows the whole range whichever side was crossed. With
    // just a minimum of 0, -1 is reported as below the minimum.
    if (range.min && range.max) {
      context.Error(fmt::format("{} is out of range {} to {}", value.dump(), Shown(*range.min), Shown(*range.max)));
    } else if (belowMin) {
      context.Error(fmt::format("{} is below the minimum {}", value.dump(), Shown(*range.min)));
    } else {
      context.Error(fmt::format("{} is above the maximum {}", value.dump(), Shown(*range.max)));
    }
    return false;
  }
  return true;
}

void BoolValue::Check(const Json& value, CheckContext& context, const FieldOptions& /*options*/) const {
  if (!value.is_boolean()) context.WrongKind("a boolean", value);
}

void BoolValue::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  *static_cast<bool*>(target) = value.get<bool>();
}

Json BoolValue::Dump(const void* source, const TypeRegistry& /*types*/) const {
  return *static_cast<const bool*>(source);
}

void TextValue::Check(const Json& value, CheckContext& context, const FieldOptions& options) const {
  if (!value.is_string()) {
    context.WrongKind("a text", value);
    return;
  }
  const std::string& text = value.get_ref<const std::string&>();
  // An empty text means no value: it is an error for a required field and accepted otherwise.
  // Returning here keeps an empty path from being looked up as a scene or template.
  if (text.empty()) {
    if (options.required) context.Missing(TextNeeded(options.pathTo));
    return;
  }
  switch (options.pathTo) {
    case PathTo::Scene:
      context.Session().RequireScene(text, context);
      break;
    case PathTo::Template:
      CheckAssetPath(
          value, context, typeid(Template),
          [](const Asset& asset) { return dynamic_cast<const Template*>(&asset) != nullptr; }, false);
      break;
    case PathTo::Nothing:
      break;
  }
}

void TextValue::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  *static_cast<std::string*>(target) = value.get<std::string>();
}

Json TextValue::Dump(const void* source, const TypeRegistry& /*types*/) const {
  return *static_cast<const std::string*>(source);
}

void NumberListValue::Check(const Json& value, CheckContext& context, const FieldOptions& /*options*/) const {
  if (!value.is_array()) {
    context.WrongKind(expected_, value);
    return;
  }
  // A list of the wrong length is reported once and its elements are not looked at.
  if (value.size() < minCount_ || value.size() > maxCount_) {
    context.Error(fmt::format("expected {}, found a list of {}", expected_, value.size()));
    return;
  }
  // Both 32-bit integer bounds are exact as doubles, so the comparison in CheckNumber loses
  // nothing at the edges.
  const NumberLimits limits = integers_ ? NumberLimits{true, -2147483648.0, 2147483647.0, "a 32-bit integer"}
                                        : NumberLimits{false, -std::numeric_limits<float>::max(),
                                                       std::numeric_limits<float>::max(), "a 32-bit float"};
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The named step lives until the end of the iteration, so it covers the element's check. The
    // result of CheckNumber is ignored on purpose: the loop goes on and reports each bad element.
    // The empty range means a field's own range does not apply to lists.
    const auto step = context.At(i);
    CheckNumber(value[i], context, {}, limits);
  }
}

// Example: [1, 0.5, 0] with fill 1 gives 1, 0.5, 0, 1. Elements past the fourth are ignored.
std::array<double, 4> NumberListValue::Numbers(const Json& value, double fill) {
  std::array<double, 4> numbers{fill, fill, fill, fill};
  for (std::size_t i = 0; i < value.size() && i < numbers.size(); ++i) numbers[i] = value[i].get<double>();
  return numbers;
}

void Vector2Value::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  const auto n = Numbers(value, 0.0);
  *static_cast<Vector2*>(target) = {static_cast<float>(n[0]), static_cast<float>(n[1])};
}

Json Vector2Value::Dump(const void* source, const TypeRegistry& /*types*/) const {
  const auto& v = *static_cast<const Vector2*>(source);
  return Json::array({v.x, v.y});
}

// Going through double is exact here, as a double holds every 32-bit integer.
void Vector2IntValue::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  const auto n = Numbers(value, 0.0);
  *static_cast<Vector2Int*>(target) = {static_cast<int>(n[0]), static_cast<int>(n[1])};
}

Json Vector2IntValue::Dump(const void* source, const TypeRegistry& /*types*/) const {
  const auto& v = *static_cast<const Vector2Int*>(source);
  return Json::array({v.x, v.y});
}

void Vector3Value::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  const auto n = Numbers(value, 0.0);
  *static_cast<Vector3*>(target) = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])};
}

Json Vector3Value::Dump(const void* source, const TypeRegistry& /*types*/) const {
  const auto& v = *static_cast<const Vector3*>(source);
  return Json::array({v.x, v.y, v.z});
}

void QuaternionValue::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  const auto n = Numbers(value, 0.0);
  *static_cast<Quaternion*>(target) =
      Quaternion::Euler(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
}

// The quaternion keeps the rotation and not the angles it was written with, so the dump may show
// other angles for the same rotation: 370 degrees about an axis turns an object just as 10 does.
Json QuaternionValue::Dump(const void* source, const TypeRegistry& /*types*/) const {
  const Vector3 euler = static_cast<const Quaternion*>(source)->EulerAngles();
  return Json::array({euler.x, euler.y, euler.z});
}

void ColorValue::Read(const Json& value, void* target, ReadContext& /*context*/) const {
  const auto n = Numbers(value, 1.0);
  *static_cast<Color*>(target) = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                                  static_cast<float>(n[3])};
}

// Writes four numbers even when the file gave three, so a defaulted alpha becomes visible.
Json ColorValue::Dump(const void* source, const TypeRegistry& /*types*/) const {
  const auto& c = *static_cast<const Color*>(source);
  return Json::array({c.r, c.g, c.b, c.a});
}

}  // namespace host::content
