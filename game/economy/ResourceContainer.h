#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/core/Errors.h"
#include "host/core/Event.h"
#include "host/core/SerializableDictionary.h"

// Named values with per-name listeners, called on every change of their name's value.
template <class T>
class ResourceContainer {
 public:
  using Listeners = host::Event<T>;

  // A name without a value reads as T{} when isReturnsDefaultForUndef, else throws
  // ArgumentOutOfRangeException naming "resName".
  T operator[](const std::string& resName) const {
    if (const T* found = values.TryGetValue(resName)) return *found;
    if (isReturnsDefaultForUndef) return T{};
    throw host::ArgumentOutOfRangeException("resName", "There is no value named '" + resName + "'.");
  }

  // Listeners are called even when the value stays the same.
  void Set(const std::string& resName, T value) {
    values.Set(resName, value);
    const std::shared_ptr<Listeners>* found = OnValueChanged.TryGetValue(resName);
    if (found == nullptr || *found == nullptr) return;
    // Held here: a listener may clear the container while its list is raised.
    const std::shared_ptr<Listeners> listeners = *found;
    listeners->Raise(value);
  }

  bool HasValue(const std::string& resName) const { return values.ContainsKey(resName); }

  // The listener list of a name, made empty on first request.
  Listeners& ListenersOf(const std::string& resName) {
    if (const std::shared_ptr<Listeners>* found = OnValueChanged.TryGetValue(resName); found && *found) return **found;
    auto made = std::make_shared<Listeners>();
    OnValueChanged.Set(resName, made);
    return *made;
  }
  // None when the name has no listener list.
  Listeners* FindListeners(const std::string& resName) const {
    const std::shared_ptr<Listeners>* found = OnValueChanged.TryGetValue(resName);
    return found != nullptr ? found->get() : nullptr;
  }

  void Clear() {
    ClearCallbacks();
    ClearVaues();
  }
  void ClearVaues() { values.Clear(); }
  void ClearCallbacks() { OnValueChanged.Clear(); }

  bool isReturnsDefaultForUndef = true;
  host::SerializableDictionary<std::string, T> values;
  host::SerializableDictionary<std::string, std::shared_ptr<Listeners>> OnValueChanged;
};
