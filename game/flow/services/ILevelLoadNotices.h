#pragma once

#include "host/core/Event.h"

// What the services kept across loads need of the level manager: the notice that a level load
// begins.
class ILevelLoadNotices {
 public:
  virtual ~ILevelLoadNotices() = default;
  virtual host::Event<>& LevelStartPreLoad() = 0;
};
