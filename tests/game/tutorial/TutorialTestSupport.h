#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/persistence/SaveTestSupport.h"
#include "game/tutorial/HandPointer.h"
#include "host/platform/Png.h"
#include "host/platform/Screen.h"
#include "host/ui/Image.h"
#include "host/ui/SpriteLibrary.h"
#include "support/GameEngine.h"

namespace tutorial_test {

using Tallowick::Pinecrest::Tutorial::HandPointer;

// A 1000 x 2000 screen and the hand's three sprites, "hand/point", "hand/press" and "hand/up", as
// picture files of a sprite folder of the test's own; call before loading a scene that names them.
inline void PrepareScreenAndSprites(test::GameEngine& game) {
  game.engine.Service<host::Screen>().SetSize(1000, 2000);
  const std::filesystem::path folder = game.dataFolder.Path() / "sprites";
  const host::Texture2D pixel(1, 1);
  const std::vector<std::uint8_t> png = host::EncodePng(pixel);
  for (const char* name : {"point", "press", "up"}) {
    test::WriteFile(folder / "hand" / (std::string(name) + ".png"), std::string(png.begin(), png.end()));
  }
  game.engine.Service<host::ui::SpriteLibrary>().SetFolder(folder);
}

// A canvas holding the hand (object "Hand", "$id" hand) with its image, its press particles (an
// inactive child, "$id" particles) and the three sprites, followed by a comma. `handFields`
// continue the hand pointer's JSON object, `canvasComponents` the canvas object's components.
inline std::string HandCanvas(const std::string& handFields = "", const std::string& canvasComponents = "") {
  return R"(
      {"name": "Canvas", "components": [{"$type": "host::ui::Canvas"})" +
         canvasComponents + R"(], "children": [
        {"name": "Hand", "$id": "hand", "components": [
          {"$type": "host::ui::RectTransform"},
          {"$type": "host::ui::Image"},
          {"$type": "Tallowick::Pinecrest::Tutorial::HandPointer", "_image": {"$ref": "hand"},
           "particlesPressGO": {"$ref": "particles"},
           "spritePointing": "hand/point", "spritePressing": "hand/press", "spriteUp": "hand/up")" +
         handFields + R"(}],
         "children": [{"name": "Particles", "$id": "particles", "active": false}]}]},)";
}

// The name of the sprite the hand's image shows; empty for none.
inline std::string ShownSprite(const HandPointer& hand) {
  const host::ui::Sprite* sprite = hand.GetComponent<host::ui::Image>()->sprite;
  return sprite != nullptr ? sprite->name : std::string();
}

inline host::GameObject& Particles(const HandPointer& hand) { return hand.GameObject().Child(0); }

inline void ExpectVectorNear(host::Vector3 actual, host::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tutorial_test
