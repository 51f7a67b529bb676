#include "host/physics/SpatialHashGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/core/Errors.h"

namespace host::physics {

namespace {
// Entries covering more cells than this are tried by every query instead.
constexpr std::int64_t kMaxCellsPerEntry = 64;
constexpr std::int64_t kTypicalCellsPerEntry = 8;
constexpr std::size_t kInitialBuckets = 256;
constexpr int kNone = -1;
// Cell coordinates are clamped here, far beyond any level, so that cell counts stay within 64 bits.
constexpr int kCellLimit = 1 << 16;

// Exactly: the queries test the filed bounds, and Vector3's == allows for rounding.
bool SameBounds(const geometry::Bounds& a, const geometry::Bounds& b) {
  return a.min.x == b.min.x && a.min.y == b.min.y && a.min.z == b.min.z && a.max.x == b.max.x &&
         a.max.y == b.max.y && a.max.z == b.max.z;
}

bool IsFinite(const geometry::Bounds& bounds) {
  return std::isfinite(bounds.min.x) && std::isfinite(bounds.min.y) && std::isfinite(bounds.min.z) &&
         std::isfinite(bounds.max.x) && std::isfinite(bounds.max.y) && std::isfinite(bounds.max.z);
}

void EraseOne(std::vector<int>& ids, int id) {
  const auto it = std::find(ids.begin(), ids.end(), id);
  *it = ids.back();
  ids.pop_back();
}
}  // namespace

std::int64_t SpatialHashGrid::CellRange::Count() const {
  std::int64_t count = 1;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (max[axis] < min[axis]) return 0;
    count *= static_cast<std::int64_t>(max[axis]) - min[axis] + 1;
  }
  return count;
}

SpatialHashGrid::SpatialHashGrid(float cellSize)
    : cellSize_(cellSize), cellsPerUnit_(1.0f / cellSize), movingBuckets_(kInitialBuckets, kNone) {
  SetCellSize(cellSize);
}

void SpatialHashGrid::SetCellSize(float cellSize) {
  if (!(cellSize > 0.0f) || !std::isfinite(cellSize)) {
    throw ArgumentOutOfRangeException("cellSize", "The cell size must be a positive number.");
  }
  cellSize_ = cellSize;
  cellsPerUnit_ = 1.0f / cellSize;
  Rebuild(movingBuckets_.size());
}

int SpatialHashGrid::CellOf(float coordinate) const {
  const auto limit = static_cast<float>(kCellLimit);
  const float scaled = std::clamp(coordinate * cellsPerUnit_, -limit, limit);
  // Truncation rounds towards zero; step down for negative fractions.
  const int truncated = static_cast<int>(scaled);
  return static_cast<float>(truncated) > scaled ? truncated - 1 : truncated;
}

SpatialHashGrid::CellRange SpatialHashGrid::CellsOf(const geometry::Bounds& bounds) const {
  CellRange range;
  if (!IsFinite(bounds)) {
    range.min = {-kCellLimit, -kCellLimit, -kCellLimit};
    range.max = {kCellLimit, kCellLimit, kCellLimit};
    return range;
  }
  range.min = {CellOf(bounds.min.x), CellOf(bounds.min.y), CellOf(bounds.min.z)};
  range.max = {CellOf(bounds.max.x), CellOf(bounds.max.y), CellOf(bounds.max.z)};
  return range;
}

std::size_t SpatialHashGrid::BucketOf(int x, int y, int z) const {
  const std::uint32_t hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                             static_cast<std::uint32_t>(z) * 83492791u;
  return hash & (movingBuckets_.size() - 1);
}

void SpatialHashGrid::Insert(int id, const geometry::Bounds& bounds, bool moving) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= entries_.size()) entries_.resize(index + 1);
  Entry& entry = entries_[index];
  entry.bounds = bounds;
  entry.cells = CellsOf(bounds);
  entry.live = true;
  entry.moving = moving;
  entry.liveSlot = static_cast<int>(liveIds_.size());
  liveIds_.push_back(id);
  Place(id);
  GrowIfCrowded();
}

void SpatialHashGrid::Update(int id, const geometry::Bounds& bounds) {
  Entry& entry = EntryAt(id);
  // A body standing still (most of a crowd, most of the time) is filed where it was: its nodes
  // are left unread.
  if (entry.moving && SameBounds(bounds, entry.bounds)) return;
  const CellRange cells = CellsOf(bounds);
  if (cells == entry.cells && entry.moving) {
    entry.bounds = bounds;
    for (int node = entry.firstNode; node != kNone; node = LinkAt(node).nextOfEntry) {
      NodeAt(node).listed.bounds = bounds;
    }
    return;
  }
  Unplace(id);
  entry.bounds = bounds;
  entry.cells = cells;
  Place(id);
  GrowIfCrowded();
}

void SpatialHashGrid::Remove(int id) {
  Unplace(id);
  Entry& entry = EntryAt(id);
  entry.live = false;
  const int last = liveIds_.back();
  liveIds_[static_cast<std::size_t>(entry.liveSlot)] = last;
  EntryAt(last).liveSlot = entry.liveSlot;
  liveIds_.pop_back();
  entry.liveSlot = -1;
}

// An entry lists at most kMaxCellsPerEntry cells (a wider one is kept aside), so that many per entry
// bound the nodes, the static listing and the buckets; the table grows now instead of in a frame.
void SpatialHashGrid::Reserve(std::size_t count) {
  entries_.reserve(count);
  liveIds_.reserve(count);
  wide_.reserve(count);
  const std::size_t cells = count * static_cast<std::size_t>(kMaxCellsPerEntry);
  nodes_.reserve(cells);
  links_.reserve(cells);
  staticListed_.reserve(cells);
  // The table for entries of typical size (a cube of two cells a side): one sized for the widest
  // would spread the buckets over more memory than the caches hold, and entries seldom come near.
  const std::size_t typicalCells = count * static_cast<std::size_t>(kTypicalCellsPerEntry);
  if (typicalCells > movingBuckets_.size()) Rebuild(std::bit_ceil(typicalCells));
  staticStarts_.reserve(movingBuckets_.size() + 1);
}

int SpatialHashGrid::TakeNode() {
  if (freeNode_ == kNone) {
    nodes_.emplace_back();
    links_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int node = freeNode_;
  freeNode_ = LinkAt(node).nextOfEntry;
  return node;
}

void SpatialHashGrid::Place(int id) {
  Entry& entry = EntryAt(id);
  const std::int64_t count = entry.cells.Count();
  entry.wide = count > kMaxCellsPerEntry;
  if (entry.wide) {
    wide_.push_back(id);
    return;
  }
  placedCells_ += static_cast<std::size_t>(count);
  if (!entry.moving) {
    ++listableStatics_;
    staticsStale_ = true;
    return;
  }
  ForEachCell(entry.cells, [&](int x, int y, int z) { LinkMoving(id, BucketOf(x, y, z)); });
}

template <class Each>
void SpatialHashGrid::ForEachStaticCell(Each&& each) {
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    const Entry& entry = entries_[id];
    if (!entry.live || entry.moving || entry.wide) continue;
    ForEachCell(entry.cells, [&](int x, int y, int z) { each(BucketOf(x, y, z), static_cast<int>(id)); });
  }
}

void SpatialHashGrid::ListStatics() {
  staticsStale_ = false;
  // A pooled body's collider is filed as static for the moment before its body comes: a grid of
  // moving entries only would otherwise rewrite its whole bucket table for it every frame.
  if (listableStatics_ == 0) {
    staticListed_.clear();
    return;
  }
  // Count into each bucket's slot, sum up to each bucket's end, then fill each bucket backwards from its end,
  // which leaves each slot at its bucket's start.
  const std::size_t bucketCount = movingBuckets_.size();
  staticStarts_.assign(bucketCount + 1, 0);
  ForEachStaticCell([&](std::size_t bucket, int) { ++staticStarts_[bucket]; });
  for (std::size_t bucket = 1; bucket < bucketCount; ++bucket) staticStarts_[bucket] += staticStarts_[bucket - 1];
  staticStarts_[bucketCount] = staticStarts_[bucketCount - 1];
  staticListed_.resize(static_cast<std::size_t>(staticStarts_[bucketCount]));
  ForEachStaticCell([&](std::size_t bucket, int id) {
    staticListed_[static_cast<std::size_t>(--staticStarts_[bucket])] = {EntryAt(id).bounds, id};
  });
}

void SpatialHashGrid::Unplace(int id) {
  Entry& entry = EntryAt(id);
  if (entry.wide) {
    EraseOne(wide_, id);
    return;
  }
  placedCells_ -= static_cast<std::size_t>(entry.cells.Count());
  if (entry.moving) {
    UnlinkMoving(entry);
  } else {
    --listableStatics_;
    staticsStale_ = true;
  }
}

void SpatialHashGrid::LinkMoving(int id, std::size_t bucket) {
  Entry& entry = EntryAt(id);
  const int node = TakeNode();
  int& head = movingBuckets_[bucket];
  NodeAt(node) = {{entry.bounds, id}, head};
  LinkAt(node) = {static_cast<int>(bucket), kNone, entry.firstNode};
  if (head != kNone) LinkAt(head).previous = node;
  head = node;
  entry.firstNode = node;
}

void SpatialHashGrid::UnlinkMoving(Entry& entry) {
  for (int node = entry.firstNode; node != kNone;) {
    Link& link = LinkAt(node);
    const int next = NodeAt(node).next;
    if (link.previous != kNone) {
      NodeAt(link.previous).next = next;
    } else {
      movingBuckets_[static_cast<std::size_t>(link.bucket)] = next;
    }
    if (next != kNone) LinkAt(next).previous = link.previous;
    const int following = link.nextOfEntry;
    link.nextOfEntry = freeNode_;
    freeNode_ = node;
    node = following;
  }
  entry.firstNode = kNone;
}

void SpatialHashGrid::GrowIfCrowded() {
  if (placedCells_ > movingBuckets_.size()) Rebuild(movingBuckets_.size() * 2);
}

void SpatialHashGrid::Rebuild(std::size_t bucketCount) {
  movingBuckets_.assign(bucketCount, kNone);
  nodes_.clear();
  links_.clear();
  freeNode_ = kNone;
  wide_.clear();
  placedCells_ = 0;
  listableStatics_ = 0;
  // The static lists are laid out per bucket, so a new bucket count needs them again.
  staticsStale_ = true;
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    Entry& entry = entries_[id];
    if (!entry.live) continue;
    entry.cells = CellsOf(entry.bounds);
    entry.firstNode = kNone;
    Place(static_cast<int>(id));
  }
}

std::uint32_t SpatialHashGrid::NextStamp() {
  if (++stamp_ == 0) {
    for (Entry& entry : entries_) entry.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace host::physics
