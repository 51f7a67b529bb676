#pragma once

#include <string>

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

// Shows the frame rate, refreshed on game time.
class FPSCounter : public host::Component {
 public:
  void ShowFPS();
  // 1 / unscaled frame time as a whole number followed by " fps"; no digits below one half.
  static std::string FormatFps(float unscaledDeltaTime);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Text> _fpsText;
  float _refreshRate = 0.1f;

 protected:
  void OnStart() override;
};
