#include "host/core/Object.h"

namespace host {

Object::Object(std::string name) : name_(std::move(name)), lifetime_(std::make_shared<detail::Lifetime>()) {}

Object::~Object() {
  lifetime_->alive = false;
  lifetime_->freed = true;
}

}  // namespace host
