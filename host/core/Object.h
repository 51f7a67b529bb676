#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace host {

namespace detail {
// Shared by an object and every handle to it, so handles can tell when it is gone.
struct Lifetime {
  bool alive = true;  // false from the moment the object is destroyed
  bool freed = false;  // true once its memory is released
};
}  // namespace detail

// Base of scene objects and components: a name, an instance id and a destroyed flag.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int InstanceId() const { return instanceId_; }
  bool IsDestroyed() const { return destroyed_; }
  const std::shared_ptr<detail::Lifetime>& Lifetime() const { return lifetime_; }
  // How many objects have been destroyed so far: a holder of many raw pointers checks its
  // handles again only when this has moved, instead of touching every lifetime each frame.
  static std::uint32_t DestroyedCount() { return destroyedCount_.load(std::memory_order_relaxed); }

 protected:
  explicit Object(std::string name = {});
  void SetInstanceId(int id) { instanceId_ = id; }
  void MarkDestroyed();

 private:
  std::string name_;
  int instanceId_ = 0;
  // Beside the object, so that asking costs no read of the shared lifetime.
  bool destroyed_ = false;
  std::shared_ptr<detail::Lifetime> lifetime_;
  static inline std::atomic<std::uint32_t> destroyedCount_{0};
};

}  // namespace host
