/*
 * Declares the value types for plain fields, each a stateless or constant object that checks,
 * reads and dumps JSON for one C++ type. Numbers share CheckNumber: NumberValue passes it the
 * limits of its T along with the field's range, while the list types pass fixed 32-bit limits for
 * each element. The list types also share one Check, set up by constructor arguments, and add
 * their own Read and Dump.
 */
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/content/ValueType.h"
#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"

namespace host::content {

// The bounds of a C++ number type and of the field, for CheckNumber.
struct NumberLimits {
  // Refuses fractions when set; a float without one, such as 4.0, still passes.
  bool integer = false;
  // Smallest accepted value, itself included, as is max. The defaults accept nothing but 0, so
  // both need setting.
  double min = 0.0;
  double max = 0.0;
  // Completes the message "does not fit ...". It is a view, so the text must outlive the limits;
  // string literals do.
  std::string_view typeName;
};

// Reports what is wrong with a number for these limits; true when it can be read.
bool CheckNumber(const Json& value, CheckContext& context, const NumberRange& range, const NumberLimits& limits);

class BoolValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override;
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

class TextValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override;
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
  bool IsText() const override { return true; }
};

// Handles one arithmetic type T, with the integer or floating-point path chosen at compile time.
// The field behind target must be exactly a T, since Read writes through a cast pointer.
template <class T>
class NumberValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override {
    CheckNumber(value, context, options.range, Limits());
  }
  void Read(const Json& value, void* target, ReadContext& /*context*/) const override {
    // Picks the getter by how the JSON number is stored. An integer is not sent through double,
    // which would round 9007199254740993 to an even neighbour; a float such as 4.0, already known
    // to be whole, is.
    if constexpr (std::is_integral_v<T>) {
      *static_cast<T*>(target) = value.is_number_float()      ? static_cast<T>(value.get<double>())
                                 : value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                                              : static_cast<T>(value.get<std::int64_t>());
    } else {
      *static_cast<T*>(target) = static_cast<T>(value.get<double>());
    }
  }
  Json Dump(const void* source, const TypeRegistry& /*types*/) const override { return *static_cast<const T*>(source); }
  // The list types do not override this and keep the base class's answer.
  bool IsNumeric() const override { return true; }

 private:
  // For an 8-bit unsigned T the limits are 0 to 255, so 300 is reported as not fitting an integer
  // of this field.
  static NumberLimits Limits() {
    if constexpr (std::is_integral_v<T>) {
      return {true, static_cast<double>(std::numeric_limits<T>::min()),
              static_cast<double>(std::numeric_limits<T>::max()),
              sizeof(T) == 4 ? "a 32-bit integer" : "an integer of this field"};
    } else {
      // The lower bound is minus max, because min() of a floating-point type is its smallest
      // positive normal value, not its most negative one.
      return {false, -static_cast<double>(std::numeric_limits<T>::max()),
              static_cast<double>(std::numeric_limits<T>::max()), sizeof(T) == 4 ? "a 32-bit float" : "a float"};
    }
  }
};

// A fixed number of numbers written as a list: vectors, colours, rotations.
class NumberListValue : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override;

 protected:
  // Protected, so list types are made by deriving. The counts are inclusive, and equal ones demand
  // an exact length.
  NumberListValue(std::size_t minCount, std::size_t maxCount, bool integers, std::string_view expected)
      : minCount_(minCount), maxCount_(maxCount), integers_(integers), expected_(expected) {}
  // The numbers of a checked list; absent trailing ones read as `fill`.
  static std::array<double, 4> Numbers(const Json& value, double fill);

 private:
  std::size_t minCount_;
  // Must not exceed 4: Numbers returns four values, so a longer list would pass Check and lose its
  // tail in Read.
  std::size_t maxCount_;
  bool integers_;
  // A view and not a copy; the constructors below pass literals, which live as long as the
  // program. It serves both the wrong-kind and the wrong-length message.
  std::string_view expected_;
};

class Vector2Value final : public NumberListValue {
 public:
  Vector2Value() : NumberListValue(2, 2, false, "a list of 2 numbers") {}
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

class Vector2IntValue final : public NumberListValue {
 public:
  // The integers flag makes Check refuse [1.5, 2], which Read would otherwise cut to 1 and 2.
  Vector2IntValue() : NumberListValue(2, 2, true, "a list of 2 integers") {}
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

class Vector3Value final : public NumberListValue {
 public:
  Vector3Value() : NumberListValue(3, 3, false, "a list of 3 numbers") {}
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

// Written as Euler angles in degrees.
class QuaternionValue final : public NumberListValue {
 public:
  QuaternionValue() : NumberListValue(3, 3, false, "a list of 3 angles in degrees") {}
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

// [r, g, b] or [r, g, b, a]; alpha defaults to 1.
class ColorValue final : public NumberListValue {
 public:
  ColorValue() : NumberListValue(3, 4, false, "a colour as a list of 3 or 4 numbers") {}
  void Read(const Json& value, void* target, ReadContext& context) const override;
  Json Dump(const void* source, const TypeRegistry& types) const override;
};

}  // namespace host::content
