/*
 * Writes the frame rate to a text at a fixed interval, taken from the latest frame alone and not
 * averaged.
 */
#include "game/uikit/FPSCounter.h"

#include <fmt/format.h>

#include <cmath>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void FPSCounter::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FPSCounter>("FPSCounter")
      .Field("_fpsText", &FPSCounter::_fpsText)
      .Field("_refreshRate", &FPSCounter::_refreshRate);
}

void FPSCounter::OnStart() {
  InvokeRepeating([this] { ShowFPS(); }, 0.0f, _refreshRate);
}

void FPSCounter::ShowFPS() { _fpsText->SetText(FormatFps(Engine().Time().UnscaledDeltaTime())); }

std::string FPSCounter::FormatFps(float unscaledDeltaTime) {
  // A frame of 0.0167 s gives 59.88 and shows "60 fps"; one of 3 s rounds to 0 and shows " fps".
  const double rounded = std::round(1.0 / static_cast<double>(unscaledDeltaTime));
  return rounded >= 1.0 ? fmt::format("{:.0f} fps", rounded) : std::string(" fps");
}
