#pragma once

#include <memory>
#include <type_traits>

#include "host/core/Object.h"

namespace host::tween::detail {

// The address of the whole object, so that a target passed through any of its base classes
// still matches.
template <class T>
const void* TargetIdentity(const T* target) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(target);
  } else {
    return static_cast<const void*>(target);
  }
}

// Set when the target is a host object, whose destruction then ends its tweens.
template <class T>
std::shared_ptr<host::detail::Lifetime> TargetLifetime(const T* target) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<Object, T>) {
    return target->Lifetime();
  } else if constexpr (std::is_polymorphic_v<T>) {
    const auto* object = dynamic_cast<const Object*>(target);
    return object != nullptr ? object->Lifetime() : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace host::tween::detail
