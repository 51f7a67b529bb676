#pragma once

#include <vector>

#include "host/math/Vector3.h"
#include "host/render/FontAtlas.h"
#include "host/render/SceneView.h"
#include "host/render/ShaderProgram.h"
#include "host/render/SpriteTextures.h"
#include "host/render/TexturedQuads.h"

namespace host {
class Engine;
class SpriteRenderer;
class WorldText;
}  // namespace host

namespace host::render {

// Where a camera looks from, for what faces it.
struct Viewpoint {
  Vector3 position;
  Vector3 forward;
  Vector3 right;
  Vector3 up;
};

// Draws an engine's sprites and world-space texts for one camera: see-through quads, farthest
// first so that each blends over what lies behind it, depth tested against the scene without
// writing depth.
class WorldPass {
 public:
  WorldPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures);

  void Draw(Engine& engine, const SceneView& view, const Viewpoint& eye);

 private:
  // A sprite or a text, at its distance along the camera's forward.
  struct Item {
    float depth;
    const SpriteRenderer* sprite;
    const WorldText* text;
  };

  void AddSprite(const SpriteRenderer& sprite, const Viewpoint& eye);
  void AddText(const WorldText& text, const Viewpoint& eye);

  const GlApi& gl_;
  const FontAtlas& font_;
  SpriteTextures& textures_;
  ShaderProgram program_;
  GLint viewProjection_;
  GLint texture_;
  TexturedQuads quads_;
  std::vector<Item> items_;
};

}  // namespace host::render
