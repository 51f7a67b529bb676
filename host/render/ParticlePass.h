#pragma once

#include <vector>

#include "host/render/InstancedQuads.h"
#include "host/render/SceneView.h"
#include "host/render/ShaderProgram.h"

namespace host {
class Engine;
}

namespace host::render {

// Draws the live particles of an engine's effects as round soft spots facing the camera, one instance each.
class ParticlePass {
 public:
  explicit ParticlePass(const GlApi& gl);

  // Gathers the frame's particles once, for every camera that draws them.
  void Collect(Engine& engine);
  void Draw(const SceneView& view) const;

 private:
  struct Instance {
    float x, y, z, size;
    float r, g, b, a;
  };

  const GlApi& gl_;
  ShaderProgram program_;
  GLint view_;
  GLint projection_;
  InstancedQuads quads_;
  std::vector<Instance> instances_;
};

}  // namespace host::render
