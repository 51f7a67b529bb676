#pragma once

#include <vector>

#include "host/render/InstancedQuads.h"
#include "host/render/SceneView.h"
#include "host/render/ShaderProgram.h"

namespace host {
class Engine;
}

namespace host::render {

// Draws the blob shadows of an engine as soft dark discs lying on the ground, one instance each,
// over the opaque meshes and under everything see-through.
class ShadowPass {
 public:
  explicit ShadowPass(const GlApi& gl);

  // Gathers the frame's shadows once, for every camera that draws them.
  void Collect(Engine& engine);
  void Draw(const SceneView& view) const;

 private:
  struct Instance {
    float x, y, z, radius, alpha;
  };

  const GlApi& gl_;
  ShaderProgram program_;
  GLint viewProjection_;
  InstancedQuads quads_;
  std::vector<Instance> instances_;
};

}  // namespace host::render
