#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "host/core/Errors.h"
#include "host/math/Mathf.h"
#include "host/physics/SpatialHashGrid.h"

namespace {

using host::Vector3;
using host::physics::SpatialHashGrid;
using host::physics::geometry::Bounds;

constexpr int kIds = 300;

// Random boxes from specks to ones spanning much of the world, in a world a little over 100 units wide.
class BoundsSampler {
 public:
  explicit BoundsSampler(unsigned seed) : random_(seed) {}

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  Bounds Make() {
    const Vector3 center{Uniform(-50, 50), Uniform(-50, 50), Uniform(-50, 50)};
    const float size = Below(10) == 0 ? Uniform(5, 60) : Uniform(0.01f, 4);
    const Vector3 half{size * Uniform(0.2f, 1), size * Uniform(0.2f, 1), size * Uniform(0.2f, 1)};
    return {center - half, center + half};
  }

 private:
  std::mt19937 random_;
};

struct Tracked {
  bool live = false;
  Bounds bounds;
};

std::vector<int> Queried(SpatialHashGrid& grid, const Bounds& bounds) {
  std::vector<int> visited;
  grid.Query(bounds, [&](int id) { visited.push_back(id); });
  std::sort(visited.begin(), visited.end());
  return visited;
}

std::vector<int> Overlapping(const std::vector<Tracked>& tracked, const Bounds& bounds) {
  std::vector<int> ids;
  for (int id = 0; id < static_cast<int>(tracked.size()); ++id) {
    if (tracked[static_cast<std::size_t>(id)].live && tracked[static_cast<std::size_t>(id)].bounds.Overlaps(bounds)) {
      ids.push_back(id);
    }
  }
  return ids;
}

// Random inserts, moves and removals of static and moving entries, with room made and the cell size changed
// on the way; every query must visit exactly the entries whose bounds overlap, each once. A grid of ten
// ids goes back and forth between a few entries, passed over whole, and enough to use its cells.
TEST(PhysicsSpatialHashGridTest, QueriesMatchAPassOverEveryEntryThroughInsertsMovesAndRemovals) {
  for (const auto& [cellSize, ids] : {std::pair{0.7f, kIds}, std::pair{2.0f, kIds}, std::pair{9.0f, kIds},
                                      std::pair{2.0f, 10}}) {
    SCOPED_TRACE(testing::Message() << "cell size " << cellSize << ", " << ids << " ids");
    BoundsSampler sampler(static_cast<unsigned>(cellSize * 10) + static_cast<unsigned>(ids));
    SpatialHashGrid grid(cellSize);
    std::vector<Tracked> tracked(static_cast<std::size_t>(ids));
    for (int round = 0; round < 40; ++round) {
      for (int change = 0; change < (ids < kIds ? 4 : 60); ++change) {
        const int id = sampler.Below(ids);
        Tracked& entry = tracked[static_cast<std::size_t>(id)];
        entry.bounds = sampler.Make();
        if (!entry.live) {
          grid.Insert(id, entry.bounds, sampler.Below(2) == 0);
          entry.live = true;
        } else if (sampler.Below(4) == 0) {
          grid.Remove(id);
          entry.live = false;
        } else {
          grid.Update(id, entry.bounds);
        }
      }
      if (round == 10) grid.Reserve(static_cast<std::size_t>(ids));
      if (round == 20) grid.SetCellSize(cellSize * 1.5f);
      for (int query = 0; query < 20; ++query) {
        const Bounds bounds = sampler.Make();
        ASSERT_EQ(Queried(grid, bounds), Overlapping(tracked, bounds)) << "round " << round;
      }
    }
    const Vector3 far{host::Mathf::Infinity, host::Mathf::Infinity, host::Mathf::Infinity};
    EXPECT_EQ(Queried(grid, {-far, far}), Overlapping(tracked, {-far, far}));
  }
}

// A ground too wide for the cells and a crowd of small moving boxes: the crowd grows the grid, and the
// statics must be listed again for the new buckets although the ground itself never moved.
TEST(PhysicsSpatialHashGridTest, GrowingWithOnlyAWideStaticKeepsQueriesRight) {
  SpatialHashGrid grid(1.0f);
  const Bounds ground{{-40, -1, -40}, {40, 0, 40}};
  grid.Insert(0, ground, false);
  ASSERT_EQ(Queried(grid, {{0, -0.5f, 0}, {0.5f, 0.5f, 0.5f}}), std::vector<int>{0});
  std::vector<Tracked> tracked(kIds);
  tracked[0] = {true, ground};
  for (int id = 1; id < kIds; ++id) {
    const float x = static_cast<float>(id % 20) * 2.0f - 20.0f;
    const float z = static_cast<float>(id / 20) * 2.0f - 15.0f;
    tracked[static_cast<std::size_t>(id)] = {true, {{x, 0.2f, z}, {x + 1.5f, 1.7f, z + 1.5f}}};
    grid.Insert(id, tracked[static_cast<std::size_t>(id)].bounds, true);
  }
  for (const Bounds& bounds : {Bounds{{-3, -0.5f, -3}, {3, 1, 3}}, Bounds{{10, 0, 10}, {12, 2, 12}}}) {
    EXPECT_EQ(Queried(grid, bounds), Overlapping(tracked, bounds));
  }
}

TEST(PhysicsSpatialHashGridTest, CellSizeMustBePositive) {
  SpatialHashGrid grid(2.0f);
  EXPECT_THROW(grid.SetCellSize(0.0f), host::ArgumentOutOfRangeException);
  EXPECT_THROW(SpatialHashGrid(-1.0f), host::ArgumentOutOfRangeException);
  EXPECT_FLOAT_EQ(grid.CellSize(), 2.0f);
}

}  // namespace
