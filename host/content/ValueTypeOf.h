/*
 * Picks, at compile time, the ValueType that checks, reads and dumps a given C++ field type. The
 * traits recognise wrapping types and hand on what they wrap, and ValueTypeOf tries its branches
 * in order, the first match winning. Each field type gets one shared instance, built on the first
 * call. For example, std::vector<float> passes by the plain kinds, matches ListTraits and yields
 * ListValue<float>.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/EnumValue.h"
#include "host/content/ListValues.h"
#include "host/content/PlainValues.h"
#include "host/content/RecordValues.h"
#include "host/content/ReferenceValues.h"
#include "host/core/Ref.h"
#include "host/core/SerializableDictionary.h"

namespace host::content {

// Specialise with `using Type = SomeValueType;` to write a C++ type in a new way (a layer mask
// as layer names, say); that takes precedence over the kinds below.
template <class T>
struct ValueCodec {};

namespace detail {
template <class T>
struct ListTraits : std::false_type {};
// Matches only vectors with the default allocator; one with another allocator would fall through
// to the record branch.
template <class E>
struct ListTraits<std::vector<E>> : std::true_type {
  using Element = E;
};
template <class T>
struct DictionaryTraits : std::false_type {};
template <class K, class V>
struct DictionaryTraits<SerializableDictionary<K, V>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <class T>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct HeldTraits : std::false_type {};
template <class T>
struct HeldTraits<std::unique_ptr<T>> : std::true_type {
  using Base = T;
};
template <class T>
struct AssetPointerTraits : std::false_type {};
// Only a pointer to const matches, and T must be a complete type here, since is_base_of needs its
// definition; a forward declaration of the asset class is not enough.
template <class T>
requires std::is_base_of_v<Asset, T>
struct AssetPointerTraits<const T*> : std::true_type {
  using Target = T;
};
}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  // Tested first so that a specialised ValueCodec wins even for a type that a later branch would
  // take, such as an enum.
  if constexpr (requires { typename ValueCodec<T>::Type; }) {
    static const typename ValueCodec<T>::Type codec;
    return codec;
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is an arithmetic type too, so its test has to come before is_arithmetic_v, or a bool
    // would be handled as a number.
    static const BoolValue codec;
    return codec;
  } else if constexpr (std::is_arithmetic_v<T>) {
    static const NumberValue<T> codec;
    return codec;
  } else if constexpr (std::is_enum_v<T>) {
    static const EnumValue<T> codec;
    return codec;
  } else if constexpr (std::is_same_v<T, std::string>) {
    static const TextValue codec;
    return codec;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    static const Vector2Value codec;
    return codec;
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    static const Vector2IntValue codec;
    return codec;
  } else if constexpr (std::is_same_v<T, Vector3>) {
    static const Vector3Value codec;
    return codec;
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    static const QuaternionValue codec;
    return codec;
  } else if constexpr (std::is_same_v<T, Color>) {
    static const ColorValue codec;
    return codec;
  } else if constexpr (detail::ListTraits<T>::value) {
    static const ListValue<typename detail::ListTraits<T>::Element> codec;
    return codec;
  } else if constexpr (detail::DictionaryTraits<T>::value) {
    static const DictionaryValue<typename detail::DictionaryTraits<T>::Key, typename detail::DictionaryTraits<T>::Value>
        codec;
    return codec;
  } else if constexpr (detail::RefTraits<T>::value) {
    static const RefValue<typename detail::RefTraits<T>::Target> codec;
    return codec;
  } else if constexpr (detail::HeldTraits<T>::value) {
    static const PolymorphicValue<typename detail::HeldTraits<T>::Base> codec;
    return codec;
  } else if constexpr (detail::AssetPointerTraits<T>::value) {
    static const AssetRefValue<typename detail::AssetPointerTraits<T>::Target> codec;
    return codec;
  } else {
    // The condition depends on T, so it is checked only when this branch is chosen. Non-const
    // pointers and pointers to types not derived from Asset end here and fail to compile. A class
    // passes whether or not it is registered.
    static_assert(std::is_class_v<T> && !std::is_pointer_v<T>,
                  "no file form for this field type: register it as a record or specialise ValueCodec");
    static const RecordValue<T> codec;
    return codec;
  }
}

}  // namespace host::content
