#pragma once

#include <optional>
#include <string_view>

// How the autoplay bot plays, as a model of a player. The perfect bot, the autoplay's own that
// the tests and recordings rely on, aims at the enemy's middle, lets go the moment the charge
// selects the enemy's lane and buys whatever it can afford; a modelled player errs in each.
struct BotSkill {
  float aimErrorCells = 0.0f;     // spread (standard deviation) of the aim across the lane, in cells
  float reactionSeconds = 0.0f;   // mean wait before each new press
  float holdErrorSeconds = 0.0f;  // spread of the moment the finger lets go
  float buyChance = 1.0f;         // the share of levels in which it shops

  bool IsPerfect() const {
    return aimErrorCells == 0.0f && reactionSeconds == 0.0f && holdErrorSeconds == 0.0f && buyChance >= 1.0f;
  }

  // "perfect", "typical" or "strong"; nothing for another name.
  static std::optional<BotSkill> Named(std::string_view name);
};
