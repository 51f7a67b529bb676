#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/core/Ref.h"

namespace host {

namespace detail {

template <class... Args>
struct EventEntry {
  using Invoker = void (*)(const EventEntry&, Args&...);
  static constexpr std::size_t kMethodSize = 2 * sizeof(void*);

  const void* owner = nullptr;
  std::shared_ptr<Lifetime> ownerLifetime;  // set when the owner is a host object
  const void* methodType = nullptr;  // tells apart member pointers of different types
  alignas(void*) unsigned char method[kMethodSize] = {};
  Invoker invoke = nullptr;
  std::function<void(Args&...)> lambda;

  bool OwnerAlive() const { return ownerLifetime == nullptr || ownerLifetime->alive; }
  void Call(Args&... args) const {
    if (invoke != nullptr) {
      invoke(*this, args...);
    } else {
      lambda(args...);
    }
  }
};

template <class M>
inline constexpr char kMethodTypeTag = 0;

template <class... Args>
class EventSnapshotStorage;

}  // namespace detail

template <class... Args>
class EventSnapshot;

// A multicast callback list. Raised in order of subscription on a snapshot: handlers added or
// removed while it is being raised take effect from the next raise. Handlers of destroyed host
// objects are dropped. Warm lists raise, snapshot and resubscribe without allocating.
template <class... Args>
class Event {
 public:
  using Entry = detail::EventEntry<Args...>;

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args&...>
  void Add(Owner* owner, Method method) {
    static_assert(sizeof(Method) <= Entry::kMethodSize, "member pointer too large");
    Entry& entry = NewEntry(owner);
    entry.methodType = &detail::kMethodTypeTag<Method>;
    std::memcpy(entry.method, &method, sizeof(Method));
    entry.invoke = [](const Entry& e, Args&... args) {
      Method m;
      std::memcpy(&m, e.method, sizeof(Method));
      (static_cast<Owner*>(const_cast<void*>(e.owner))->*m)(args...);
    };
  }

  // A lambda subscription, identified by its key for Remove(key).
  template <class Key, class Fn>
    requires(!std::is_member_function_pointer_v<std::decay_t<Fn>>) && std::invocable<Fn&, Args&...>
  void Add(const Key* key, Fn&& fn) {
    Entry& entry = NewEntry(key);
    entry.lambda = std::function<void(Args&...)>(std::forward<Fn>(fn));
  }

  // Removes the last live subscription of this owner and method; false when there is none.
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  bool Remove(const Owner* owner, Method method) {
    return RemoveLast([&](const Entry& e) {
      return e.owner == owner && e.methodType == &detail::kMethodTypeTag<Method> &&
             std::memcmp(e.method, &method, sizeof(Method)) == 0;
    });
  }

  // Removes the last live lambda subscription with this key.
  template <class Key>
  bool Remove(const Key* key) {
    return RemoveLast([&](const Entry& e) { return e.owner == key && e.invoke == nullptr; });
  }

  void Clear() {
    const std::uint64_t stamp = ++clock_;
    for (Stamped& entry : entries_) {
      if (entry.removedAt == 0) entry.removedAt = stamp;
    }
    Purge();
  }

  void Raise(Args... args) {
    const std::uint64_t stamp = ++clock_;
    const std::size_t count = entries_.size();
    ++raiseDepth_;
    struct DepthGuard {
      Event& event;
      ~DepthGuard() {
        if (--event.raiseDepth_ == 0) event.Purge();
      }
    } guard{*this};
    for (std::size_t i = 0; i < count; ++i) {
      const Stamped& entry = entries_[i];
      if (entry.addedAt >= stamp || (entry.removedAt != 0 && entry.removedAt < stamp)) continue;
      if (!entry.OwnerAlive()) {
        if (entries_[i].removedAt == 0) entries_[i].removedAt = stamp;
        continue;
      }
      CallAt(i, args...);
    }
  }
  void operator()(Args... args) { Raise(std::move(args)...); }

  // The current subscribers as a value, to be raised later regardless of changes to this list.
  EventSnapshot<Args...> Snapshot() const;

  // Room for this many subscriptions, so that the first ones, made in play, allocate nothing.
  void Reserve(std::size_t count) { entries_.reserve(count); }

  int Count() const {
    int live = 0;
    for (const Stamped& entry : entries_) live += (entry.removedAt == 0 && entry.OwnerAlive()) ? 1 : 0;
    return live;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Stamped : Entry {
    std::uint64_t addedAt = 0;
    std::uint64_t removedAt = 0;
  };

  template <class Owner>
  Entry& NewEntry(const Owner* owner) {
    Stamped& entry = entries_.emplace_back();
    entry.owner = owner;
    if constexpr (std::is_polymorphic_v<Owner> || std::is_base_of_v<Object, Owner>) {
      entry.ownerLifetime = detail::LifetimeOf(owner);
    }
    entry.addedAt = ++clock_;
    return entry;
  }

  template <class Match>
  bool RemoveLast(Match match) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Stamped& entry = entries_[i];
      if (entry.removedAt == 0 && match(entry)) {
        entry.removedAt = ++clock_;
        Purge();
        return true;
      }
    }
    return false;
  }

  // Calls through copies: the handler may grow the list and move the entry. Small lambdas (a few
  // pointers captured) are copied without allocating.
  void CallAt(std::size_t index, Args&... args) {
    const Entry& entry = entries_[index];
    if (entry.invoke != nullptr) {
      Entry call;
      call.owner = entry.owner;
      call.invoke = entry.invoke;
      std::memcpy(call.method, entry.method, Entry::kMethodSize);
      call.Call(args...);
    } else {
      const std::function<void(Args&...)> lambda = entry.lambda;
      lambda(args...);
    }
  }

  void Purge() {
    if (raiseDepth_ != 0) return;
    std::erase_if(entries_, [](const Stamped& e) { return e.removedAt != 0 || !e.OwnerAlive(); });
  }

  std::vector<Stamped> entries_;
  std::uint64_t clock_ = 0;
  int raiseDepth_ = 0;

  template <class...>
  friend class EventSnapshot;
};

// Subscribers frozen at one moment. A few fit inline, so taking a snapshot does not allocate.
template <class... Args>
class EventSnapshot {
 public:
  using Entry = detail::EventEntry<Args...>;

  void Raise(Args... args) const {
    for (std::size_t i = 0; i < size_; ++i) {
      const Entry& entry = At(i);
      if (entry.OwnerAlive()) entry.Call(args...);
    }
  }
  void operator()(Args... args) const { Raise(std::move(args)...); }
  std::size_t Size() const { return size_; }

 private:
  friend class Event<Args...>;
  static constexpr std::size_t kInline = 4;

  void Push(const Entry& entry) {
    if (size_ < kInline) {
      inline_[size_] = entry;
    } else {
      overflow_.push_back(entry);
    }
    ++size_;
  }
  const Entry& At(std::size_t i) const { return i < kInline ? inline_[i] : overflow_[i - kInline]; }

  std::array<Entry, kInline> inline_{};
  std::vector<Entry> overflow_;
  std::size_t size_ = 0;
};

template <class... Args>
EventSnapshot<Args...> Event<Args...>::Snapshot() const {
  EventSnapshot<Args...> snapshot;
  for (const Stamped& entry : entries_) {
    if (entry.removedAt == 0 && entry.OwnerAlive()) snapshot.Push(entry);
  }
  return snapshot;
}

}  // namespace host
