/*
 * Shared ground for the tests that draw a real frame and look at its pixels. RenderFixture opens a
 * window and a renderer for the GL kind of the case, offers helpers that fill its scene, and hands
 * back the drawn picture from Frame; Pixel and Near then read and compare single points of it.
 * Tests add their objects first and call Frame after, since a frame shows the scene as it stands
 * at that tick.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "host/camera/Camera.h"
#include "host/graphics/MeshRenderer.h"
#include "host/platform/Texture2D.h"
#include "host/render/Renderer.h"
#include "host/render/Window.h"
#include "host/scene/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTestSupport.h"
#include "support/TestEngine.h"

namespace host::render {
// Stands in the namespace of GlChoice because GoogleTest finds it by argument-dependent lookup;
// elsewhere its messages would not use these words.
inline void PrintTo(GlChoice choice, std::ostream* out) {
  *out << (choice == GlChoice::PreferEs ? "ES" : "desktop GL");
}
}  // namespace host::render

namespace render_test {

// Whole ints rather than bytes, so that sums and tolerances around 0 and 255 cannot wrap.
struct Rgb {
  int r;
  int g;
  int b;
};

// A pixel of a picture whose rows run from the top, counted from the bottom left.
inline Rgb Pixel(const host::Texture2D& frame, int x, int yFromBottom) {
  // Flips the row, then steps four bytes a pixel: in a 540 x 960 frame, (0, 0) is at 959 * 540 * 4
  // = 2071440. The point must lie inside the frame, as nothing here checks it.
  const auto at = (static_cast<std::size_t>(frame.height - 1 - yFromBottom) * static_cast<std::size_t>(frame.width) +
                   static_cast<std::size_t>(x)) *
                  4;
  return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
}

// Each channel is judged alone and the limits count as near: for 128 with a tolerance of 6, 122 to
// 134 pass.
inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 6) {
  const auto off = [&](int a, int e) { return a < e - tolerance || a > e + tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") instead of ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
  }
  return ::testing::AssertionSuccess();
}

// Names the cases after the kind of context they draw with.
inline std::string GlName(const ::testing::TestParamInfo<host::render::GlChoice>& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so the wording of
  // PrintTo, with its space, would not do.
  return info.param == host::render::GlChoice::PreferEs ? "Es" : "Desktop";
}

// An engine with a loaded scene drawn into a 540 x 960 window, through OpenGL ES or desktop OpenGL as the case
// says, over a black background. Skipped where no context can be made.
class RenderFixture : public ::testing::TestWithParam<host::render::GlChoice> {
 protected:
  void SetUp() override {
    try {
      window.emplace(host::render::WindowOptions{"Render test", 540, 960, false, GetParam()});
    } catch (const std::runtime_error& error) {
      // Returns from SetUp with the renderer still empty. GoogleTest then leaves out the test body
      // but still calls TearDown, where resetting an empty optional does nothing.
      GTEST_SKIP() << "No OpenGL context with this video driver (SDL_VIDEODRIVER=offscreen is expected): "
                   << error.what();
    }
    host::render::RendererOptions options;
    // Tests read pure black as "nothing drawn here", so they depend on this background.
    options.background = host::Color::Black();
    renderer.emplace(engine, *window, options);
  }
  void TearDown() override {
    // The renderer goes first because it was built on the window and its context.
    renderer.reset();
    window.reset();
  }

  host::Camera& MakeCamera(host::Vector3 position) {
    host::GameObject& object = scene.CreateGameObject("Camera");
    // The tag marks it as the main camera of the scene.
    object.SetTag(host::Camera::kMainCameraTag);
    object.Transform().SetPosition(position);
    return object.AddComponent<host::Camera>();
  }

  host::MeshRenderer& MakeMesh(host::PrimitiveShape shape, host::Vector3 position, host::Vector3 scale,
                               host::Color color) {
    host::GameObject& object = scene.CreateGameObject("Mesh");
    object.Transform().SetPosition(position);
    object.Transform().SetLocalScale(scale);
    auto& mesh = object.AddComponent<host::MeshRenderer>();
    mesh.shape = shape;
    mesh.color = color;
    return mesh;
  }

  host::ui::Canvas& Canvas() {
    // Made on first use, so scenes without UI have no canvas, and every later call shares the same
    // one.
    if (canvas == nullptr) canvas = &scene.CreateGameObject("Canvas").AddComponent<host::ui::Canvas>();
    return *canvas;
  }

  host::GameObject& MakeElement(host::GameObject& parent, const std::string& name, const ui_test::Layout& layout) {
    return ui_test::MakeElement(parent, name, layout);
  }
  host::GameObject& MakeElement(const std::string& name, const ui_test::Layout& layout) {
    return MakeElement(Canvas().GameObject(), name, layout);
  }

  // Runs a frame and reads what it drew.
  host::Texture2D Frame() {
    // The drawing happens within the tick; ReadPixels only fetches the result, so each call to
    // Frame also moves the engine on by one step.
    engine.Tick();
    return renderer->ReadPixels();
  }

  // Declared first because the members below are initialised from it in order: the engine refers
  // into it, and the scene is created by that engine.
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::Scene& scene = engine.Scenes().CreateScene("scenes/Render");
  host::ui::Canvas* canvas = nullptr;
  std::optional<host::render::Window> window;
  std::optional<host::render::Renderer> renderer;
};

}  // namespace render_test
