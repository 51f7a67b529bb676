#pragma once

namespace HealthSystemLogic {
class HealthSystem;
}

// Anything that owns a health system and tells which one.
class IHealthDirecting {
 public:
  virtual ~IHealthDirecting() = default;
  virtual HealthSystemLogic::HealthSystem* Health() = 0;
};
