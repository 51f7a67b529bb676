#pragma once

namespace host {

class Engine;

// The size of the run's screen in pixels; the desktop window or the headless run sets it.
class Screen {
 public:
  explicit Screen(Engine&) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_ = 540;
  int height_ = 960;
};

}  // namespace host
