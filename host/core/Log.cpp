/*
 * Passes log entries to the sinks that accept their level, and turns rich-text colour tags into
 * terminal escapes or strips them. Log::Write hands one entry to each accepting sink in the order
 * they were added. The console sink converts the text and prints it to stderr, while LogCapture is
 * a sink that adds itself to a log for its own lifetime. The tag helpers report what they cannot
 * read as an empty optional, which leaves that tag in the text as written.
 */
#include "host/core/Log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace host {

namespace {

// The console's reading of rich-text colour tags.
struct TagColour {
  std::uint8_t r, g, b;
};

struct NamedTagColour {
  std::string_view name;
  TagColour colour;
};

// The names rich text knows, with its values (its green is the dark one).
constexpr std::array<NamedTagColour, 11> kNamedTagColours{{
    {"red", {255, 0, 0}},
    {"green", {0, 128, 0}},
    {"blue", {0, 0, 255}},
    {"yellow", {255, 255, 0}},
    {"white", {255, 255, 255}},
    {"black", {0, 0, 0}},
    {"orange", {255, 165, 0}},
    {"cyan", {0, 255, 255}},
    {"magenta", {255, 0, 255}},
    {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},
}};

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kResetColour = "\x1b[0m";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs at least two characters, which the even lengths accepted by HexTagColour ensure. "80"
// gives 8 * 16 + 0 = 128.
std::optional<std::uint8_t> HexByte(std::string_view two) {
  const int high = HexDigit(two[0]);
  const int low = HexDigit(two[1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<std::uint8_t>(high * 16 + low);
}

// Takes six or eight digits. With eight, the last pair must still be valid hex but is then
// dropped: "FF800080" gives 255, 128, 0.
std::optional<TagColour> HexTagColour(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::array<std::uint8_t, 4> bytes{};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const std::optional<std::uint8_t> byte = HexByte(hex.substr(2 * i, 2));
    if (!byte) return std::nullopt;
    bytes[i] = *byte;
  }
  return TagColour{bytes[0], bytes[1], bytes[2]};
}

// Names must match exactly, in lower case and without quotes.
std::optional<TagColour> TagColourOf(std::string_view value) {
  if (value.starts_with('#')) return HexTagColour(value.substr(1));
  for (const NamedTagColour& named : kNamedTagColours) {
    if (named.name == value) return named.colour;
  }
  return std::nullopt;
}

struct OpeningColourTag {
  TagColour colour;
  std::size_t length;
};

// The opening tag at the start of `text`, if it is one with a colour it can read.
std::optional<OpeningColourTag> OpeningTag(std::string_view text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<TagColour> colour = TagColourOf(text.substr(kOpenTag.size(), end - kOpenTag.size()));
  if (!colour) return std::nullopt;
  // The length counts the closing bracket. For "<color=red>" the prefix is 7 long and end is 10,
  // so the value is the 3 characters "red" and the length is 11.
  return OpeningColourTag{*colour, end + 1};
}

void AppendEscape(std::string& out, TagColour colour) {
  fmt::format_to(std::back_inserter(out), "\x1b[38;2;{};{};{}m", colour.r, colour.g, colour.b);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "unknown";
}

void Log::Write(LogLevel level, std::string_view text) {
  // Asked first so that a message no sink wants costs no copy of its text.
  if (!Enabled(level)) return;
  const LogEntry entry{level, std::string(text)};
  for (LogSink* sink : sinks_) {
    if (sink->Accepts(level)) sink->Write(entry);
  }
}

bool Log::Enabled(LogLevel level) const {
  return std::any_of(sinks_.begin(), sinks_.end(), [&](const LogSink* sink) { return sink->Accepts(level); });
}

// Only the address is kept, so a sink must be removed before it is destroyed. A sink added twice
// gets each entry twice, and one RemoveSink takes out both.
void Log::AddSink(LogSink& sink) { sinks_.push_back(&sink); }

void Log::RemoveSink(LogSink& sink) { std::erase(sinks_, &sink); }

// Copies the text between tags and keeps a stack of the open colours, because a terminal has no
// notion of nesting. In "<color=red>a<color=blue>b</color>c</color>" the first closing tag pops
// blue and sends red again for "c"; the second empties the stack and sends the reset.
std::string ConvertColourTags(std::string_view text, ColourTagOutput output) {
  const bool ansi = output == ColourTagOutput::Ansi;
  std::string out;
  out.reserve(text.size());
  std::vector<TagColour> open;
  std::size_t at = 0;
  for (std::size_t tag = text.find('<'); tag != std::string_view::npos; tag = text.find('<', at)) {
    out.append(text.substr(at, tag - at));
    const std::string_view rest = text.substr(tag);
    // A closing tag with nothing open is not consumed here and ends up in the output as plain
    // text.
    if (!open.empty() && rest.starts_with(kCloseTag)) {
      open.pop_back();
      if (ansi && open.empty()) out.append(kResetColour);
      if (ansi && !open.empty()) AppendEscape(out, open.back());
      at = tag + kCloseTag.size();
    } else if (const auto opening = OpeningTag(rest)) {
      open.push_back(opening->colour);
      if (ansi) AppendEscape(out, opening->colour);
      at = tag + opening->length;
    } else {
      // Only the bracket is consumed, so a readable tag right behind it, as in "<<color=red>", is
      // still found.
      out.push_back('<');
      at = tag + 1;
    }
  }
  out.append(text.substr(at));
  // Tags left open would otherwise colour whatever the terminal prints next.
  if (ansi && !open.empty()) out.append(kResetColour);
  return out;
}

ColourTagOutput ColourTagOutputFor(bool terminal, const char* noColour) {
  // NO_COLOR counts only when set to a non-empty value.
  const bool colourRefused = noColour != nullptr && noColour[0] != '\0';
  return terminal && !colourRefused ? ColourTagOutput::Ansi : ColourTagOutput::Plain;
}

// The choice is made once, at construction, and looks at stderr because that is where Write
// prints.
ConsoleLogSink::ConsoleLogSink(LogLevel minimum)
    : minimum_(minimum), colourTags_(ColourTagOutputFor(isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR"))) {}

void ConsoleLogSink::Write(const LogEntry& entry) {
  const std::string_view name = LogLevelName(entry.level);
  const std::string text = ConvertColourTags(entry.text, colourTags_);
  // A string_view need not end in a null character, so the name is printed with an explicit
  // length. The text goes in as an argument, so percent signs in a message stay literal.
  std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), text.c_str());
}

LogCapture::LogCapture(Log& log) : log_(log) { log_.AddSink(*this); }

// Uses the log once more, so the log must outlive the capture.
LogCapture::~LogCapture() { log_.RemoveSink(*this); }

// Compares the whole text; part of a message does not match.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace host
