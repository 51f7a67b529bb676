#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Turns its object about the vertical axis at a steady speed.
class Spinner : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  float Speed = 0.0f;    // turns per second
  float m_angle = 0.0f;  // degrees

 protected:
  void OnEnable() override;
  void OnUpdate() override;
};
