#pragma once

// What the player's unit needs of the level outcome service: declaring the defeat.
class IEndGameController {
 public:
  virtual ~IEndGameController() = default;
  virtual void Defeat() = 0;
};
