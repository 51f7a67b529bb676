/*
 * Holds the designer's settings for a tween in three plain structs: timing, looping and execution
 * rules. TweenBase keeps one of each and reads them when it runs.
 */
#pragma once

#include "host/tween/Ease.h"
#include "host/tween/TweenOptions.h"

namespace host::content {
class TypeRegistry;
}

namespace TweenComponents {

struct TweenBaseSettings {
  float StartDelay = 0.0f;
  float Duration = 0.0f;
  host::tween::Ease EaseType = host::tween::Ease::Unset;
};

struct TweenLoopSettings {
  // -1 loops forever, 0 plays once.
  int LoopCount = 0;
  host::tween::LoopType LoopType = host::tween::LoopType::Yoyo;
};

struct TweenExecutionSettings {
  bool CanBeInterrupted = true;
  bool ExecuteOnEnable = false;
  bool StraightOnEnable = true;
  // Turned off, a new run leaves the earlier tween alone.
  bool ResetValueOnExecute = true;
};

void RegisterTweenSettings(host::content::TypeRegistry& registry);

}  // namespace TweenComponents
