#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/physics/geometry/Shapes.h"

namespace host::physics {

// The broad phase: a uniform grid of cubic cells hashed into a table of buckets. An entry is listed in the
// bucket of every cell its bounds cover, so a query only meets the entries of the cells it covers. Entries
// that would cover very many cells (a ground plane) are kept aside and tried by every query.
//
// Static entries are listed in one array sorted by bucket, read straight through by queries and rebuilt by
// the first query after a static entry came, went or moved. Moving entries are linked through one shared
// pool of nodes, so moving them allocates nothing once the pool has grown to the most cells they ever
// covered at once.
class SpatialHashGrid {
 public:
  explicit SpatialHashGrid(float cellSize);

  float CellSize() const { return cellSize_; }
  void SetCellSize(float cellSize);

  // Ids are small non-negative integers chosen by the caller.
  void Insert(int id, const geometry::Bounds& bounds, bool moving);
  void Update(int id, const geometry::Bounds& bounds);
  void Remove(int id);
  // Makes room for entries with ids below `count`, wherever they go: nothing allocates while they
  // move, come and go.
  void Reserve(std::size_t count);

  // Calls visit(id) once for each entry whose bounds overlap `bounds`. Visits must not change the grid.
  template <class Visit>
  void Query(const geometry::Bounds& bounds, Visit&& visit);

 private:
  static constexpr std::int64_t kFewEntries = 8;

  struct CellRange {
    std::array<int, 3> min{};
    std::array<int, 3> max{};
    std::int64_t Count() const;
    bool operator==(const CellRange&) const = default;
  };
  struct Entry {
    geometry::Bounds bounds;
    CellRange cells;
    int firstNode = -1;  // of a moving entry, chained through Link::nextOfEntry
    std::uint32_t stamp = 0;
    int liveSlot = -1;  // in liveIds_
    bool live = false;
    bool moving = false;
    bool wide = false;
  };
  // An entry listed in a bucket, with a copy of its bounds so that a query reads nothing else.
  struct Listed {
    geometry::Bounds bounds;
    int id = -1;
  };
  struct Node {
    Listed listed;
    int next = -1;
  };
  // The rest of a node, for taking it out again.
  struct Link {
    int bucket = -1;
    int previous = -1;
    int nextOfEntry = -1;
  };

  CellRange CellsOf(const geometry::Bounds& bounds) const;
  int CellOf(float coordinate) const;
  std::size_t BucketOf(int x, int y, int z) const;
  template <class Each>
  static void ForEachCell(const CellRange& range, Each&& each);
  Entry& EntryAt(int id) { return entries_[static_cast<std::size_t>(id)]; }
  Node& NodeAt(int node) { return nodes_[static_cast<std::size_t>(node)]; }
  Link& LinkAt(int node) { return links_[static_cast<std::size_t>(node)]; }
  int TakeNode();
  void Place(int id);
  void Unplace(int id);
  template <class Each>
  void ForEachStaticCell(Each&& each);
  void ListStatics();
  void LinkMoving(int id, std::size_t bucket);
  void UnlinkMoving(Entry& entry);
  void GrowIfCrowded();
  void Rebuild(std::size_t bucketCount);
  std::uint32_t NextStamp();

  float cellSize_;
  float cellsPerUnit_;
  std::vector<Entry> entries_;
  // Bucket b's statics are staticListed_[staticStarts_[b]] up to staticStarts_[b + 1].
  std::vector<int> staticStarts_;
  std::vector<Listed> staticListed_;
  bool staticsStale_ = true;
  std::size_t listableStatics_ = 0;  // live static entries that are not wide
  std::vector<int> movingBuckets_;  // the first node of each bucket's list
  std::vector<Node> nodes_;
  std::vector<Link> links_;
  int freeNode_ = -1;
  std::vector<int> wide_;
  std::vector<int> liveIds_;  // in no order, so a pass over all entries reads only the live ones
  std::size_t placedCells_ = 0;
  std::uint32_t stamp_ = 0;
};

template <class Each>
void SpatialHashGrid::ForEachCell(const CellRange& range, Each&& each) {
  for (int x = range.min[0]; x <= range.max[0]; ++x) {
    for (int y = range.min[1]; y <= range.max[1]; ++y) {
      for (int z = range.min[2]; z <= range.max[2]; ++z) each(x, y, z);
    }
  }
}

template <class Visit>
void SpatialHashGrid::Query(const geometry::Bounds& bounds, Visit&& visit) {
  if (staticsStale_) ListStatics();
  const std::uint32_t stamp = NextStamp();
  // Entries covering several of the cells are met once per cell.
  const auto visitOnce = [&](const Listed& listed) {
    if (!listed.bounds.Overlaps(bounds)) return;
    Entry& entry = EntryAt(listed.id);
    if (entry.stamp == stamp) return;
    entry.stamp = stamp;
    visit(listed.id);
  };
  // A grid of a few entries (the player's layer, the ground's), or a query wider than the number of
  // entries, is cheaper as a pass over all of them: the bucket tables are sized for every collider
  // of the level, and each cell looked up there is a likely cache miss.
  const std::int64_t live = static_cast<std::int64_t>(liveIds_.size());
  const bool few = live <= kFewEntries;
  const CellRange cells = few ? CellRange{} : CellsOf(bounds);
  if (few || cells.Count() > live) {
    for (const int id : liveIds_) visitOnce({EntryAt(id).bounds, id});
    return;
  }
  for (const int id : wide_) visitOnce({EntryAt(id).bounds, id});
  const bool anyStatic = !staticListed_.empty();
  ForEachCell(cells, [&](int x, int y, int z) {
    const std::size_t bucket = BucketOf(x, y, z);
    if (anyStatic) {
      const int end = staticStarts_[bucket + 1];
      for (int i = staticStarts_[bucket]; i < end; ++i) visitOnce(staticListed_[static_cast<std::size_t>(i)]);
    }
    for (int node = movingBuckets_[bucket]; node >= 0;) {
      const Node& linked = NodeAt(node);
      node = linked.next;
      visitOnce(linked.listed);
    }
  });
}

}  // namespace host::physics
