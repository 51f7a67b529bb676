/*
 * Describes the three tween settings structs to the content registry, so their fields can be
 * stored and edited inside a component. TweenBase calls this before registering itself, as it has
 * a field of each struct.
 */
#include "game/uikit/tween/TweenSettings.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

void RegisterTweenSettings(host::content::TypeRegistry& registry) {
  registry.Record<TweenBaseSettings>("TweenComponents::TweenBaseSettings")
      .Field("StartDelay", &TweenBaseSettings::StartDelay)
      .Field("Duration", &TweenBaseSettings::Duration, host::content::Min(0))
      .Field("EaseType", &TweenBaseSettings::EaseType);
  // The range starts at -1 so that endless looping can be entered; TweenBase::SetLoopCount turns
  // anything lower into 0.
  registry.Record<TweenLoopSettings>("TweenComponents::TweenLoopSettings")
      .Field("LoopCount", &TweenLoopSettings::LoopCount, host::content::Range(-1, 1000))
      .Field("LoopType", &TweenLoopSettings::LoopType);
  registry.Record<TweenExecutionSettings>("TweenComponents::TweenExecutionSettings")
      .Field("CanBeInterrupted", &TweenExecutionSettings::CanBeInterrupted)
      .Field("ExecuteOnEnable", &TweenExecutionSettings::ExecuteOnEnable)
      .Field("StraightOnEnable", &TweenExecutionSettings::StraightOnEnable)
      .Field("ResetValueOnExecute", &TweenExecutionSettings::ResetValueOnExecute);
}

}  // namespace TweenComponents
