#pragma once

#include <filesystem>
#include <optional>

namespace host {
class Engine;
}

namespace host::render {

class Renderer;
class Window;

struct FrameLoopOptions {
  // Saves frame `frames` to this PNG file and ends the loop there.
  std::optional<std::filesystem::path> screenshot;
  int frames = 1;
};

// Runs the engine frame by frame in the window until it closes: events, one engine frame (which the renderer
// draws), then the picture is shown. Frames last the real time between them, except when taking a screenshot:
// then each lasts the engine's fixed frame time, so the same run gives the same picture.
void RunFrameLoop(Engine& engine, Window& window, Renderer& renderer, const FrameLoopOptions& options = {});

}  // namespace host::render
