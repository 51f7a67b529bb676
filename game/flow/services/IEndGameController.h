#pragma once

// What the units need of the level outcome service: the roster declares the win, the player's
// unit the defeat.
class IEndGameController {
 public:
  virtual ~IEndGameController() = default;
  virtual void Win() = 0;
  virtual void Defeat() = 0;
};
