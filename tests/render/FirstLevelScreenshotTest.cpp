#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "host/platform/Png.h"

namespace {

struct Pixel {
  int r, g, b;
};

// How many pixels of a region (fractions of the picture, from the top left) pass a colour test.
int CountIn(const host::Texture2D& picture, float left, float top, float right, float bottom,
            const std::function<bool(Pixel)>& test) {
  int count = 0;
  for (int y = static_cast<int>(top * picture.height); y < static_cast<int>(bottom * picture.height); ++y) {
    for (int x = static_cast<int>(left * picture.width); x < static_cast<int>(right * picture.width); ++x) {
      const std::size_t at =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
      count += test({picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]}) ? 1 : 0;
    }
  }
  return count;
}

bool Blue(Pixel p) { return p.b > 150 && p.b > p.r + 60 && p.b > p.g + 40; }
bool Red(Pixel p) { return p.r > 130 && p.r > p.g + 70 && p.r > p.b + 70; }
bool BrightGreen(Pixel p) { return p.g > 170 && p.g > p.r + 60 && p.g > p.b + 60; }
bool White(Pixel p) { return p.r > 220 && p.g > 220 && p.b > 220; }

bool Green(Pixel p) { return p.g > 140 && p.g > p.r + 60 && p.g > p.b + 50; }
bool Gold(Pixel p) { return p.r > 220 && p.g > 170 && p.b < 150; }

// Frame 60 of a window run of the shipped game on SDL's offscreen driver, with a fresh data folder.
host::Texture2D Frame60(std::vector<std::string> options) {
  app_test::AppRunner app;
  const std::filesystem::path file = app.Folder() / "frame60.png";
  options.insert(options.end(),
                 {"--data-dir", (app.Folder() / "data").string(), "--screenshot", file.string(), "--frames", "60"});
  const auto result = app.Run(options, {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  if (result.exitCode != 0) throw std::runtime_error(result.err);
  const std::string bytes = app_test::ReadFile(file);
  auto picture = host::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!picture) throw std::runtime_error("the screenshot is no PNG");
  return *picture;
}

// The first level as it plays (here by the autoplay, which shows no title): the player's unit near
// the bottom, the enemies in the upper half, the level caption at the top and the health
// bar at the bottom.
TEST(FirstLevelScreenshotTest, Frame60ShowsThePlayerTheEnemiesAndTheHud) {
  const host::Texture2D picture = Frame60({"--autoplay"});

  EXPECT_GT(CountIn(picture, 0.0f, 0.6f, 1.0f, 0.8f, Blue), 500) << "the player's unit, on its lane";
  EXPECT_EQ(CountIn(picture, 0.25f, 0.1f, 0.75f, 0.4f, Blue), 0) << "nothing blue among the enemies";
  EXPECT_GT(CountIn(picture, 0.0f, 0.12f, 1.0f, 0.4f, Red), 300) << "the enemies";
  EXPECT_EQ(CountIn(picture, 0.0f, 0.5f, 1.0f, 1.0f, Red), 0) << "no enemy on the player's side";
  EXPECT_GT(CountIn(picture, 0.3f, 0.0f, 0.7f, 0.1f, White), 100) << "the level caption";
  EXPECT_GT(CountIn(picture, 0.2f, 0.92f, 0.8f, 0.98f, BrightGreen), 1000) << "the player's health bar";
}

// A person at the window is met by the title, the level dimmed behind it.
TEST(FirstLevelScreenshotTest, Frame60OfAPlayersLaunchShowsTheTitleOverTheLevel) {
  const host::Texture2D picture = Frame60({});

  EXPECT_GT(CountIn(picture, 0.1f, 0.15f, 0.9f, 0.28f, Gold), 1000) << "the game's name";
  EXPECT_GT(CountIn(picture, 0.3f, 0.58f, 0.7f, 0.65f, Green), 5000) << "the Play button";
  EXPECT_EQ(CountIn(picture, 0.2f, 0.92f, 0.8f, 0.98f, BrightGreen), 0) << "the health bar dimmed";
}

}  // namespace
