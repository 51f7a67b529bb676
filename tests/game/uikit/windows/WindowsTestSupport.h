/*
 * Sets up a small in-memory world of window templates and window data, and lets window tests make
 * a controller over it, look up data, read whether a window is shown and click its buttons. The
 * constructor just writes the files as JSON text; they become objects when MakeController or Data
 * loads them. MakeController fills in and injects a controller before it activates the object, so
 * a test receives one that is already active.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/uikit/windows/WindowsController.h"
#include "host/scene/Scene.h"
#include "host/ui/Button.h"
#include "support/GameEngine.h"

namespace windows_test {

using Quillworks::UserInterfaceManager::Window;
using Quillworks::UserInterfaceManager::WindowData;
using Quillworks::UserInterfaceManager::WindowsController;

// Windows in memory: A and B plain, with an open button (to the other one, closing) and a back
// button; Fade runs a half-second fade; Animated closes through its animator in half a second;
// Stray is a window no controller lists.
class WindowsFixture : public ::testing::Test {
 protected:
  WindowsFixture() {
    game.AddFile("templates/Canvas", R"({"template": {"name": "Root", "components": [{"$type": "host::ui::Canvas"}]}})");
    AddPlainWindow("A", "windows/B");
    AddPlainWindow("B", "windows/A");
    // The tween carries an $id so that the window component after it can name it by $ref in its
    // tweens; the two have to stay the same. The linear ease over 0.5 s makes the alpha twice the
    // elapsed time, 0.5 after 0.25 s.
    game.AddFile("templates/Fade", R"({"template": {"name": "Fade", "components": [
      {"$type": "Quillworks::UserInterfaceManager::Window"},
      {"$type": "host::ui::CanvasGroup"},
      {"$type": "TweenComponents::CanvasGroupFadeTween", "$id": "fade", "StartAlpha": 0, "EndAlpha": 1,
       "OverrideValueOnAwake": true, "BaseSettings": {"Duration": 0.5, "EaseType": "Linear"}},
      {"$type": "Quillworks::UserInterfaceManager::TweenAnimationWindow", "tweens": [{"$ref": "fade"}]}]}})");
    // The animator names no controller, so the half second comes from closeAnimTime and not from
    // the length of a clip.
    game.AddFile("templates/Animated", R"({"template": {"name": "Animated", "components": [
      {"$type": "Quillworks::UserInterfaceManager::Window"},
      {"$type": "host::Animator", "parameters": [{"name": "IsOpen", "type": "Bool"}]},
      {"$type": "Quillworks::UserInterfaceManager::AnimationWindow", "closeAnimTime": 0.5}]}})");
    for (const char* id : {"A", "B", "Fade", "Animated", "Stray"}) {
      // Stray borrows A's template, so its data reads id Stray with windowPrefab templates/A; the
      // others use the template of their own name.
      const std::string prefab = std::string(id) == "Stray" ? "templates/A" : std::string("templates/") + id;
      game.AddFile(std::string("windows/") + id, R"({"$type": "Quillworks::UserInterfaceManager::WindowData", "id": ")" +
                                                    std::string(id) + R"(", "windowPrefab": ")" + prefab + R"("})");
    }
  }

  // A controller listing A, B, Fade and Animated, injected by the application-wide container.
  WindowsController& MakeController(const char* first = "windows/A", bool createAll = false,
                                    const std::string& name = "UI") {
    host::GameObject& object = scene.CreateGameObject(name);
    // Kept inactive while the fields are filled and the injection runs, so the canvas, the window
    // list and the dependencies are in place when the object becomes active.
    object.SetActive(false);
    auto& controller = object.AddComponent<WindowsController>();
    controller.canvas = &game.Load<host::Template>("templates/Canvas");
    controller.firstWindowData = first != nullptr ? &Data(first) : nullptr;
    controller.createAllWindows = createAll;
    for (const char* path : {"windows/A", "windows/B", "windows/Fade", "windows/Animated"}) {
      controller.windowsData.push_back(&Data(path));
    }
    game.AppContainer().Inject(controller);
    object.SetActive(true);
    return controller;
  }

  const WindowData& Data(const std::string& path) { return game.Load<WindowData>(path); }
  static bool Shown(const Window& window) { return window.GameObject().ActiveSelf(); }
  // Clicks the named button of a window, as the event system does.
  static void Click(Window& window, const std::string& button) {
    // Looks at direct children and raises the click on each one with this name; a name that
    // matches none raises nothing. A matching child must carry a Button.
    for (std::size_t i = 0; i < window.GameObject().ChildCount(); ++i) {
      host::GameObject& child = window.GameObject().Child(i);
      if (child.Name() == button) child.GetComponent<host::ui::Button>()->onClick.Raise();
    }
  }

  // Members are initialised in this order: engine refers into game and scene is created through
  // engine, so game has to stay first.
  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("scenes/Menu");

 private:
  void AddPlainWindow(const std::string& name, const std::string& other) {
    // The target window is just a path in the text, which lets A and B point at each other:
    // windows/B does not exist yet when A's template is added.
    game.AddFile("templates/" + name, R"({"template": {"name": ")" + name + R"(", "components": [
      {"$type": "Quillworks::UserInterfaceManager::Window"}], "children": [
      {"name": "Open", "components": [{"$type": "host::ui::Button"},
        {"$type": "Quillworks::UserInterfaceManager::OpenWindowButton", "window": ")" + other + R"(",
         "closeCurrentWindow": true}]},
      {"name": "Back", "components": [{"$type": "host::ui::Button"},
        {"$type": "Quillworks::UserInterfaceManager::PreviousWindowButton"}]}]}})");
  }
};

}  // namespace windows_test
