#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerHandlers.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace ui_test {

// Where an element sits in its parent; the defaults are a 100 x 100 square at the parent's centre.
struct Layout {
  host::Vector2 anchorMin{0.5f, 0.5f};
  host::Vector2 anchorMax{0.5f, 0.5f};
  host::Vector2 pivot{0.5f, 0.5f};
  host::Vector2 position{0.0f, 0.0f};
  host::Vector2 size{100.0f, 100.0f};
};

inline constexpr Layout kFullScreen{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// A square of `size` with its bottom-left corner at `corner` of a parent laid out from its bottom left.
inline Layout Square(host::Vector2 corner, float size) {
  return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, corner, {size, size}};
}

// Writes the pointer events it receives to a journal as "name:down@x,y" (and up, move).
class PointerJournal : public host::Component,
                       public host::ui::IPointerDownHandler,
                       public host::ui::IPointerUpHandler,
                       public host::ui::IPointerMoveHandler {
 public:
  explicit PointerJournal(std::vector<std::string>& journal) : journal_(journal) {}

  void OnPointerDown(const host::ui::PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(const host::ui::PointerEventData& data) override { Note("up", data); }
  void OnPointerMove(const host::ui::PointerEventData& data) override { Note("move", data); }

 private:
  void Note(const char* what, const host::ui::PointerEventData& data) {
    journal_.push_back(Name() + ":" + what + "@" + std::to_string(static_cast<int>(data.position.x)) + "," +
                       std::to_string(static_cast<int>(data.position.y)));
  }
  std::vector<std::string>& journal_;
};

// A child UI element laid out as given.
inline host::GameObject& MakeElement(host::GameObject& parent, const std::string& name, const Layout& layout) {
  host::GameObject& element = parent.CreateChild(name);
  auto& rect = element.AddComponent<host::ui::RectTransform>();
  rect.SetAnchorMin(layout.anchorMin);
  rect.SetAnchorMax(layout.anchorMax);
  rect.SetPivot(layout.pivot);
  rect.SetSizeDelta(layout.size);
  rect.SetAnchoredPosition(layout.position);
  return element;
}

// A loaded scene with a constant-pixel-size canvas on the default 540 x 960 screen.
class UiFixture : public ::testing::Test {
 public:
  host::ui::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    return scene.CreateGameObject(name).AddComponent<host::ui::Canvas>();
  }

  host::GameObject& MakeElement(host::GameObject& parent, const std::string& name, const Layout& layout = {}) {
    return ui_test::MakeElement(parent, name, layout);
  }

  host::ui::RectTransform& RectOf(const host::GameObject& element) {
    return *element.GetComponent<host::ui::RectTransform>();
  }

  void SetScreen(int width, int height) { engine.Service<host::Screen>().SetSize(width, height); }
  host::ui::PointerInput& Input() { return engine.Service<host::ui::PointerInput>(); }

  void Tap(host::Vector2 at, int pointerId = 0) {
    Input().QueuePointerDown(pointerId, at);
    Input().QueuePointerUp(pointerId, at);
    engine.Tick();
  }

  std::vector<std::string> journal;  // outlives the engine, whose shutdown may still write to it
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::Scene& scene = engine.Scenes().CreateScene("scenes/Ui");
  host::ui::Canvas& canvas = MakeCanvas();
};

}  // namespace ui_test

namespace ui_test {

// Names the cases of a parameterised test after their `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace ui_test
