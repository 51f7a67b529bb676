/*
 * Keeps the shared lifetime flags in step with the object; MarkDestroyed may run before the
 * destructor, which then skips it.
 */
#include "host/core/Object.h"

namespace host {

Object::Object(std::string name) : name_(std::move(name)), lifetime_(std::make_shared<detail::Lifetime>()) {}

Object::~Object() {
  if (lifetime_->alive) MarkDestroyed();
  lifetime_->freed = true;
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  lifetime_->alive = false;
  destroyedCount_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace host
