#include "app/BotSkill.h"

std::optional<BotSkill> BotSkill::Named(std::string_view name) {
  if (name == "perfect") return BotSkill{};
  // A player who has learnt the game: the aim a third of a cell off, over half a second between
  // throws, the release a tenth of a second off, and bought projectiles used in half the levels.
  if (name == "typical") return BotSkill{0.35f, 0.6f, 0.12f, 0.5f};
  if (name == "strong") return BotSkill{0.12f, 0.25f, 0.05f, 1.0f};
  return std::nullopt;
}
