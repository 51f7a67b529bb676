#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What one simulated play of a level gave: the line a worker process prints for it and the
// simulator reads back.
struct PlayResult {
  int level = 0;  // from 1
  std::uint64_t seed = 0;
  bool won = false;
  int frames = 0;  // of 1/60 s, from the level's start to its result
  int coinsEarned = 0;
  int thrown = 0;
  int hits = 0;        // throws that struck an enemy
  int healthLeft = 0;  // the player's, at the end
};

// "play level 3 seed 7 won frames 1800 coins 25 thrown 12 hits 9 health 6".
std::string FormatPlayLine(const PlayResult& play);
// Nothing unless the line is one FormatPlayLine wrote.
std::optional<PlayResult> ParsePlayLine(std::string_view line);
