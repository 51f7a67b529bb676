/*
 * Makes shapes for the geometry tests, either from exact numbers or at random from a seed. The
 * free functions turn a plain description into the engine's shape types, and ShapeSampler draws
 * sizes and angles and passes them to those same functions. All draws of one sampler come from a
 * single generator, so the order of calls decides what each shape looks like.
 */
#pragma once

#include <random>

#include "host/math/Quaternion.h"
#include "host/physics/geometry/Shapes.h"

namespace test {

// CastTest.cpp computes its seeds from these values and multiplies by 3 for that, so a further
// kind would make seeds of different pairs collide.
enum class ShapeKind { Sphere, Capsule, Box };

// Whatever is neither a sphere nor a capsule is called a box, so a new kind needs its own branch.
inline const char* KindName(ShapeKind kind) {
  return kind == ShapeKind::Sphere ? "Sphere" : (kind == ShapeKind::Capsule ? "Capsule" : "Box");
}

inline host::physics::geometry::Shape Sphere(host::Vector3 center, float radius) {
  // A sphere is a round shape whose segment has shrunk to a point, with both ends at the centre.
  return host::physics::geometry::RoundShape{center, center, radius};
}

inline host::physics::geometry::Shape Capsule(host::Vector3 a, host::Vector3 b, float radius) {
  return host::physics::geometry::RoundShape{a, b, radius};
}

inline host::physics::geometry::Shape Box(host::Vector3 center, host::Vector3 eulerDegrees, host::Vector3 half) {
  const host::Quaternion rotation = host::Quaternion::Euler(eulerDegrees);
  host::physics::geometry::BoxShape box;
  box.center = center;
  // The box stores its turned x, y and z directions instead of the rotation itself.
  box.axes = {rotation * host::Vector3::Right(), rotation * host::Vector3::Up(), rotation * host::Vector3::Forward()};
  box.halfExtents = half;
  return box;
}

// Random shapes of a kind, turned every way, of sizes from a tenth of a unit to about two units.
class ShapeSampler {
 public:
  explicit ShapeSampler(unsigned seed) : random_(seed) {}

  // Each call moves the shared generator on, so an added draw changes every later shape of the
  // test.
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  // The braces fix the order of the draws as x, y, z.
  host::Vector3 InCube(float half) { return {Uniform(-half, half), Uniform(-half, half), Uniform(-half, half)}; }
  host::Vector3 Angles() { return {Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)}; }

  host::physics::geometry::Shape Make(ShapeKind kind, host::Vector3 center) {
    switch (kind) {
      case ShapeKind::Sphere:
        return Sphere(center, Uniform(0.2f, 1.0f));
      case ShapeKind::Capsule: {
        // This is half of the capsule's segment: a length of 0.2 to 1 gives a segment of 0.4 to 2
        // with the given centre in its middle.
        const host::Vector3 axis = host::Quaternion::Euler(Angles()) * host::Vector3::Up() * Uniform(0.2f, 1.0f);
        return Capsule(center - axis, center + axis, Uniform(0.15f, 0.6f));
      }
      case ShapeKind::Box:
        return Box(center, Angles(), {Uniform(0.1f, 1.0f), Uniform(0.1f, 1.0f), Uniform(0.1f, 1.0f)});
    }
    // Reached only with a value outside the enum, since each kind returns above.
    return {};
  }

 private:
  std::mt19937 random_;
};

}  // namespace test
