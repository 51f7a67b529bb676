#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/tween/TweenManager.h"
#include "support/TestEngine.h"

namespace test {

// A fresh engine with 0.1 s frames, its tween manager, a float to tween and a transform to move.
class TweenTest : public ::testing::Test {
 protected:
  host::tween::Tween FloatTo(float end, float duration) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // Notes what happened with the frame it happened in, as "what@frame".
  void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(engine.Time().FrameCount())); }
  auto Noting(std::string what) {
    return [this, what = std::move(what)] { Note(what); };
  }

  std::vector<std::string> journal;
  TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::tween::TweenManager& tweens = engine.Service<host::tween::TweenManager>();
  host::GameObject& object = engine.Scenes().CreateScene("Test").CreateGameObject("Mover");
  host::Transform& transform = object.Transform();
  float value = 0.0f;
};

}  // namespace test
