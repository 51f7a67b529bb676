/*
 * Shows a list of error messages over the running scene and takes it down again. Show builds one
 * root object holding a canvas, with a full-size shade and a text object for each wrapped line
 * beneath it; Hide destroys that root, and Lines reads the texts back from its children. They
 * share only root_, so whatever the overlay adds has to hang below it.
 */
#include "app/ContentErrorOverlay.h"

#include <string_view>

#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace {

constexpr float kReferenceWidth = 720.0f;
constexpr float kReferenceHeight = 1280.0f;
constexpr float kMargin = 24.0f;
constexpr float kFontSize = 22.0f;
constexpr float kLineHeight = 28.0f;
// Characters of this font size that fit between the margins.
constexpr std::size_t kLineLength = 50;
// From a margin of 24, 36 lines of 28 units end at 1032, inside the reference height of 1280.
constexpr std::size_t kMostLines = 36;
constexpr int kAboveEverything = 1000;

// Breaks a text at spaces into lines of at most `length` characters; a longer word is cut.
void Wrap(std::string_view text, std::size_t length, std::vector<std::string>& lines) {
  while (text.size() > length) {
    // The search includes the character just past a full line, so "hello world" at length 5 breaks
    // into "hello" and "world".
    std::size_t cut = text.rfind(' ', length);
    // Without a space, or with one only at the very front, the cut falls at the full length, so no
    // empty line comes out and the loop always advances.
    if (cut == std::string_view::npos || cut == 0) cut = length;
    lines.emplace_back(text.substr(0, cut));
    text = text.substr(cut);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  lines.emplace_back(text);
}

// Makes the object's rectangle cover the whole canvas.
void Stretch(host::GameObject& object) {
  auto& rect = host::ui::RectTransform::Require(object);
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

void ContentErrorOverlay::Show(const std::vector<std::string>& errors) {
  // Replaces an earlier overlay, so there is at most one; without an active scene the old one is
  // still removed.
  Hide();
  host::Scene* scene = engine_.Scenes().ActiveScene();
  if (scene == nullptr) return;
  host::GameObject& root = scene->CreateGameObject("Content Errors");
  root_ = root;
  auto& canvas = root.AddComponent<host::ui::Canvas>();
  canvas.sortingOrder = kAboveEverything;
  canvas.uiScaleMode = host::ui::CanvasScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {kReferenceWidth, kReferenceHeight};
  canvas.matchWidthOrHeight = 0.0f;
  host::GameObject& shade = root.CreateChild("Shade");
  Stretch(shade);
  // Takes the pointer too: the level behind runs on data that is about to change.
  shade.AddComponent<host::ui::Image>().color = {0.12f, 0.02f, 0.02f, 0.88f};

  std::vector<std::string> lines;
  Wrap("The content has errors; the level goes on as it was. Fix the files and save them again.", kLineLength, lines);
  lines.emplace_back();
  for (const std::string& error : errors) Wrap(error, kLineLength, lines);
  if (lines.size() > kMostLines) {
    // Leaves room for the closing note: 40 lines become 35 and the note, 36 in all.
    lines.resize(kMostLines - 1);
    lines.emplace_back("... and more in the log");
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    host::GameObject& line = root.CreateChild("Line");
    auto& rect = host::ui::RectTransform::Require(line);
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Relative to the anchors, which span the parent's width: at 720 units the line is 672 wide.
    rect.SetSizeDelta({-2.0f * kMargin, kLineHeight});
    // Offsets run downwards from the top edge: the line with index 2 sits at -80.
    rect.SetAnchoredPosition({0.0f, -kMargin - kLineHeight * static_cast<float>(i)});
    auto& text = line.AddComponent<host::ui::Text>();
    text.fontSize = kFontSize;
    text.color = i == 0 ? host::Color{1.0f, 0.55f, 0.45f, 1.0f} : host::Color::White();
    text.SetRaycastTarget(false);
    text.SetText(std::move(lines[i]));
  }
}

void ContentErrorOverlay::Hide() {
  if (host::GameObject* root = root_.Get()) host::Destroy(*root);
  root_.Reset();
}

std::vector<std::string> ContentErrorOverlay::Lines() const {
  std::vector<std::string> lines;
  if (const host::GameObject* root = root_.Get()) {
    for (std::size_t i = 0; i < root->Transform().ChildCount(); ++i) {
      // The shade has no text and is passed over. The result holds the lines as wrapped, with the
      // heading and the blank line, not the original messages.
      if (const auto* text = root->Transform().GetChild(i).GameObject().GetComponent<host::ui::Text>()) {
        lines.push_back(text->GetText());
      }
    }
  }
  return lines;
}
