#pragma once

#include <string>

#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace test {

// A loaded scene to put colliders in, with the engine's physics world.
struct PhysicsTestScene {
  TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Physics");
  host::physics::PhysicsWorld& world = engine.Service<host::physics::PhysicsWorld>();

  host::GameObject& Object(std::string name, host::Vector3 position, host::Vector3 eulerDegrees = {},
                           host::Vector3 scale = host::Vector3::One()) {
    host::GameObject& object = scene.CreateGameObject(std::move(name));
    object.Transform().SetPosition(position);
    object.Transform().SetEulerAngles(eulerDegrees);
    object.Transform().SetLocalScale(scale);
    return object;
  }

  host::physics::SphereCollider& Sphere(std::string name, host::Vector3 position, float radius) {
    auto& sphere = Object(std::move(name), position).AddComponent<host::physics::SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }

  host::physics::BoxCollider& Box(std::string name, host::Vector3 position, host::Vector3 size,
                                  host::Vector3 eulerDegrees = {}, host::Vector3 scale = host::Vector3::One()) {
    auto& box = Object(std::move(name), position, eulerDegrees, scale).AddComponent<host::physics::BoxCollider>();
    box.SetSize(size);
    return box;
  }

  // Small spheres far above everything else. Queries over a world of few colliders are a plain pass over all
  // of them; enough of these make them go through the grid's cells.
  void AddDistantFiller(int count = 400) {
    for (int i = 0; i < count; ++i) {
      Sphere("Filler", {static_cast<float>(i % 20) * 3.0f, 500.0f, static_cast<float>(i / 20) * 3.0f}, 0.1f);
    }
  }

  // A kinematic body carrying one sphere.
  host::physics::Rigidbody& Ball(std::string name, host::Vector3 position, float radius) {
    host::GameObject& object = Object(std::move(name), position);
    auto& body = object.AddComponent<host::physics::Rigidbody>();
    object.AddComponent<host::physics::SphereCollider>().SetRadius(radius);
    return body;
  }
};

}  // namespace test
