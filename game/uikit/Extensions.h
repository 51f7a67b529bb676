#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/core/Errors.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {
class Component;
class GameObject;
}  // namespace host
namespace host::ui {
class RectTransform;
}

struct ExtensionSceneObject {
  // Back to its pool when it carries a pool tag; otherwise deactivated, or destroyed when
  // `isDefaultDisable` is false.
  static void Despawn(host::GameObject& object, bool isDefaultDisable);
};

struct ExtensionComponent {
  static void Despawn(host::Component& component, bool isDefaultDisable);
};

// A reference is missing when it is unset or its object has been destroyed.
struct ExtensionObject {
  template <class T>
  static bool IsNotNull(const host::Ref<T>& reference) {
    return reference.IsPresent();
  }
  template <class T>
  static bool IsNotNull(const T* object) {
    return host::Ref<T>(const_cast<T*>(object)).IsPresent();
  }
  template <class T>
  static bool IsNull(const T& reference) {
    return !IsNotNull(reference);
  }
};

struct ExtensionUIRect {
  // Anchors the rectangle to the corners it covers in its parent, with no offsets, so it stretches
  // with the parent over the same area.
  static void SetAnchorsToCorners(host::ui::RectTransform& rectTransform);
};

struct ExtensionVector {
  static host::Vector3 ToV3XZ(host::Vector2 v) { return {v.x, 0.0f, v.y}; }
  static host::Vector2 ToV2XZ(host::Vector3 v) { return {v.x, v.z}; }
  static host::Vector3 XZ(host::Vector3 v) { return {v.x, 0.0f, v.z}; }
};

struct ExtensionList {
  // The first element of the highest value; each element is valued once.
  template <class T>
  static T FindMostValued(const std::vector<T>& ts, const std::function<float(const T&)>& valuer) {
    if (!valuer) throw host::ArgumentNullException("");
    if (ts.empty()) throw host::ArgumentOutOfRangeException("", "The list is empty.");
    std::size_t best = 0;
    float bestValue = valuer(ts.front());
    for (std::size_t i = 1; i < ts.size(); ++i) {
      const float value = valuer(ts[i]);
      if (value > bestValue) {
        best = i;
        bestValue = value;
      }
    }
    return ts[best];
  }

  // The rule applied to each element in order; none for a missing list.
  template <class T, class T1>
  static std::optional<std::vector<T1>> DerivateList(const std::vector<T>* ts,
                                                     const std::function<T1(const T&)>& rule) {
    if (ts == nullptr) return std::nullopt;
    if (!rule) throw std::runtime_error("");
    std::vector<T1> derived;
    derived.reserve(ts->size());
    for (const T& element : *ts) derived.push_back(rule(element));
    return derived;
  }
};
