#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "host/core/Errors.h"
#include "host/core/Object.h"

namespace host {

namespace detail {
template <class T>
std::shared_ptr<Lifetime> LifetimeOf(const T* target) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<Object, T>) {
    return target->Lifetime();
  } else {
    static_assert(std::is_polymorphic_v<T>, "a Ref to an interface needs a polymorphic type");
    const auto* object = dynamic_cast<const Object*>(target);
    return object != nullptr ? object->Lifetime() : nullptr;
  }
}
}  // namespace detail

// A weak handle to a host object (or an interface a host object implements) that reads as
// missing once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) : target_(target), lifetime_(detail::LifetimeOf(target)) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}  // NOLINT

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.target_), lifetime_(other.lifetime_) {}  // NOLINT

  T* Get() const { return IsPresent() ? target_ : nullptr; }
  bool IsPresent() const { return lifetime_ != nullptr && lifetime_->alive; }
  explicit operator bool() const { return IsPresent(); }

  T* operator->() const { return &operator*(); }
  T& operator*() const {
    if (!IsPresent()) throw MissingReferenceException("The object of this reference has been destroyed or was never set.");
    return *target_;
  }

  // Identity of the target, whether or not it is still alive.
  bool Is(const T* other) const { return target_ == other; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  std::shared_ptr<detail::Lifetime> lifetime_;
};

}  // namespace host
