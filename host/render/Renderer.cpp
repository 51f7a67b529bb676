/*
 * Runs a frame at the engine's render stage: it clears the window, lets the mesh, shadow and
 * particle passes collect once, replays them for each live camera and lays the UI on top. The
 * constructor builds the passes and hooks DrawFrame into the stage; the destructor unhooks it.
 * ReadPixels copies the framebuffer back, and SaveScreenshot encodes that copy as a PNG.
 */
#include "host/render/Renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Engine.h"
#include "host/camera/Camera.h"
#include "host/content/AssetDatabase.h"
#include "host/core/EnabledComponents.h"
#include "host/platform/Png.h"
#include "host/platform/Screen.h"
#include "host/render/FontAtlas.h"
#include "host/render/GlApi.h"
#include "host/render/MeshPass.h"
#include "host/render/ParticlePass.h"
#include "host/render/ShadowPass.h"
#include "host/render/UiPass.h"
#include "host/render/Window.h"
#include "host/render/WorldPass.h"

namespace host::render {

namespace {

// How often the debug log tells the draw calls of a frame.
constexpr double kDrawCallLogSeconds = 1.0;

std::string FontOf(Engine& engine, const std::string& file) {
  std::optional<std::string> bytes = engine.Service<content::AssetDatabase>().Source().Read(file);
  if (!bytes) throw std::runtime_error("The content has no font " + file + ".");
  // The move is needed because *bytes is not a plain local variable, so returning it would
  // otherwise copy the whole font.
  return std::move(*bytes);
}

}  // namespace

// Members are built in the order they are declared, not as the constructor lists them: font must
// stay ahead of textures, and both ahead of world and ui, which take them as arguments.
struct Renderer::Passes {
  Passes(const GlApi& api, const std::string& fontBytes, const RendererOptions& options)
      : gl(api),
        font(fontBytes, options.fontFile, options.fontEmPixels),
        meshes(api),
        shadows(api),
        particles(api),
        textures(api, font),
        world(api, font, textures),
        ui(api, font, textures) {}

  void DrawCamera(Engine& engine, const Camera& camera) {
    // Each camera draws over the views before it.
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    SceneView view{camera.WorldToCameraMatrix(), camera.ProjectionMatrix(), {}};
    // With the projection on the left, a point goes through the view matrix first, then the
    // projection.
    view.viewProjection = view.projection * view.view;
    // Blending mixes with what is already in the framebuffer, so the opaque meshes and the shadows
    // have to be there before the see-through meshes and particles.
    meshes.Draw(view, MeshPass::Batch::Opaque);
    shadows.Draw(view);
    meshes.Draw(view, MeshPass::Batch::Translucent);
    particles.Draw(view);
    const Transform& eye = camera.Transform();
    world.Draw(engine, view, {eye.Position(), eye.Forward(), eye.Right(), eye.Up()});
  }

  const GlApi& gl;
  FontAtlas font;
  MeshPass meshes;
  ShadowPass shadows;
  ParticlePass particles;
  SpriteTextures textures;
  WorldPass world;
  UiPass ui;
};

Renderer::Renderer(Engine& engine, Window& window, RendererOptions options)
    : engine_(engine),
      window_(window),
      options_(std::move(options)),
      passes_(std::make_unique<Passes>(window.Gl(), FontOf(engine, options_.fontFile), options_)) {
  engine_.Service<Screen>().SetSize(window_.DrawableWidth(), window_.DrawableHeight());
  // Hooked up last: if the font or a shader throws earlier, no callback to a half-built renderer
  // is left in the stage.
  engine_.Stage(FrameStage::Render).Add(this, &Renderer::DrawFrame);
}

// Unhooks in the body, while passes_ still exists, so the stage cannot call into a destroyed
// renderer.
Renderer::~Renderer() { engine_.Stage(FrameStage::Render).Remove(this, &Renderer::DrawFrame); }

void Renderer::DrawFrame() {
  const GlApi& gl = passes_->gl;
  const std::uint64_t drawCallsBefore = gl.DrawCalls();
  const int width = window_.DrawableWidth();
  const int height = window_.DrawableHeight();
  gl.Viewport(0, 0, width, height);
  // glClear obeys the depth mask, so depth writes must be on before the clear below or the old
  // depth values would survive it.
  gl.DepthMask(GL_TRUE);
  const Color& background = options_.background;
  gl.ClearColor(background.r, background.g, background.b, 1.0f);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.Enable(GL_BLEND);
  // The frame's own alpha stays opaque, so a screenshot is too.
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // The passes keep what they collect here, so the camera loop can draw it several times without
  // gathering again.
  passes_->meshes.Collect(engine_);
  passes_->shadows.Collect(engine_);
  passes_->particles.Collect(engine_);
  for (const Camera* camera : engine_.Service<EnabledComponents<Camera>>().Items()) {
    if (!camera->IsDestroyed()) passes_->DrawCamera(engine_, *camera);
  }
  passes_->ui.Draw(engine_, width, height);
  // The counter in gl keeps running, so the frame's share is a difference: from 1000 to 1012 gives
  // 12. It has to be taken after the UI to include it.
  drawCalls_ = static_cast<int>(gl.DrawCalls() - drawCallsBefore);
  LogDrawCalls();
}

void Renderer::LogDrawCalls() {
  Log& log = engine_.Log();
  // Leaves before the clock check, so drawCallsLoggedAt_ stays put while debug logging is off.
  if (!log.Enabled(LogLevel::Debug)) return;
  const double now = engine_.Time().UnscaledTimeSinceStart();
  if (!Time::HasReached(now, drawCallsLoggedAt_ + kDrawCallLogSeconds)) return;
  // Counts the next wait from now instead of adding a second to the old mark, so a long stall
  // leads to one line and not a burst of overdue ones.
  drawCallsLoggedAt_ = now;
  log.Debug(fmt::format("Draw calls: {} in the last frame", drawCalls_));
}

Texture2D Renderer::ReadPixels() const {
  const GlApi& gl = passes_->gl;
  const int width = window_.DrawableWidth();
  const int height = window_.DrawableHeight();
  Texture2D picture(width, height);
  // Rows come back without padding, exactly width * 4 bytes each, which the flip below relies on.
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // OpenGL reads from the bottom row up; a picture's rows run from the top.
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  // Stopping at half the height swaps each pair once; going on would undo the flip. With 5 rows, 0
  // swaps with 4 and 1 with 3, while row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    const auto top = picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes);
    const auto bottom =
        picture.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - row) * rowBytes);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
  }
  return picture;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> png = EncodePng(ReadPixels());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A stream that failed to open stays failed through the write, so one check covers both cases.
  if (!out) throw std::runtime_error("Cannot write the screenshot " + file.string() + ".");
}

}  // namespace host::render
