#pragma once

// Something the health-bar initialiser steps once per frame.
class IOnTickUpdater {
 public:
  virtual ~IOnTickUpdater() = default;
  virtual void TickUpdate() = 0;
};
