#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/ScreenSize.h"
#include "host/core/Log.h"

// What the command line asks for.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  // Content packed with the app and read through SDL (the Android package's assets): where it starts.
  std::optional<std::string> packedContent;
  bool headless = false;
  std::optional<ScreenSize> screen;
  std::optional<std::uint64_t> seed;
  std::optional<int> frames;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::optional<std::filesystem::path> screenshot;
  std::optional<int> fps;
  bool fast = false;
  bool autoplay = false;
  std::optional<int> levels;
  bool playReport = false;
  std::string skill = "perfect";  // the autoplay bot's, a BotSkill name
  // The balance simulator: plays per level, the levels (first and last, from 1; `levels` alone
  // names one), parallel plays, and where its CSV and plot go.
  std::optional<int> simulate;
  std::optional<std::pair<int, int>> levelRange;
  std::optional<int> jobs;
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> plot;
  // In a window: a fresh session on the new content whenever a content file changes.
  bool watch = false;
  bool validate = false;
  bool printSave = false;
  bool analyticsReport = false;
  bool help = false;
  host::LogLevel logLevel = host::LogLevel::Info;
};

// The options of the arguments after the program's name. Throws AppError (BadOption) naming the
// option at fault, or the two that cannot go together.
Options ParseOptions(std::span<const char* const> arguments);

// The text of --help.
std::string UsageText();
