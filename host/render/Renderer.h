#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/math/Color.h"
#include "host/platform/Texture2D.h"

namespace host {
class Engine;
}

namespace host::render {

class Window;

struct RendererOptions {
  // A file of the engine's content, so the font comes with the rest of it (packed or not).
  std::string fontFile = "fonts/DejaVuSans.ttf";
  // Baked once; texts of other sizes scale it.
  float fontEmPixels = 48.0f;
  Color background{0.53f, 0.72f, 0.89f, 1.0f};
};

// Draws every frame of an engine, at the engine's rendering stage, into a window: each enabled camera's view of the
// meshes and particles, cameras in the order they were enabled, then the UI overlay. The window must outlive the
// renderer.
class Renderer {
 public:
  // Throws std::runtime_error when the content has no such font, it cannot be baked or a shader does not build.
  Renderer(Engine& engine, Window& window, RendererOptions options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The frame drawn last, until the window presents it.
  Texture2D ReadPixels() const;
  // Writes ReadPixels() as a PNG file; throws std::runtime_error when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file) const;
  // The draw calls of the frame drawn last.
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Passes;

  void DrawFrame();
  void LogDrawCalls();

  Engine& engine_;
  Window& window_;
  RendererOptions options_;
  std::unique_ptr<Passes> passes_;
  int drawCalls_ = 0;
  double drawCallsLoggedAt_ = 0.0;
};

}  // namespace host::render
