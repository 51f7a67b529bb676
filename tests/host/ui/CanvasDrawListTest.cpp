/*
 * Builds a small scene and checks which graphics are collected for drawing, in what order and with
 * what alpha. The test fills several canvases through the fixture's helpers. Drawn() then flattens
 * the list into strings such as "Item@20", so one comparison covers membership, order and alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/DrawList.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace {

using host::ui::CanvasGroup;
using host::ui::Image;

class CanvasDrawListTest : public ui_test::UiFixture {
 public:
  std::vector<std::string> Drawn() {
    std::vector<host::ui::DrawItem> items;
    host::ui::CollectDrawList(engine.Service<host::ui::CanvasRegistry>(), items);
    std::vector<std::string> drawn;
    for (const host::ui::DrawItem& item : items) {
      // Adding 0.5 before the cast rounds to the nearest percent; a float product just below 0.2
      // would otherwise be cut to 19.
      drawn.push_back(item.graphic->Name() + "@" + std::to_string(static_cast<int>(item.alpha * 100.0f + 0.5f)));
    }
    return drawn;
  }
};

TEST_F(CanvasDrawListTest, ParentsDrawBeforeChildrenInCreationOrderWithTheirGroupsAlpha) {
  host::GameObject& root = canvas.GameObject();
  host::GameObject& window = MakeElement(root, "Window");
  window.AddComponent<Image>();
  window.AddComponent<CanvasGroup>().alpha = 0.5f;
  MakeElement(window, "Title").AddComponent<host::ui::Text>();
  host::GameObject& list = MakeElement(window, "List");
  list.AddComponent<CanvasGroup>().alpha = 0.5f;
  MakeElement(list, "Item").AddComponent<Image>().color.a = 0.8f;
  host::GameObject& popup = MakeElement(list, "Popup");
  popup.AddComponent<CanvasGroup>().ignoreParentGroups = true;
  popup.AddComponent<Image>();
  // Three ways to stay out of the list: an inactive object, a disabled component and a colour with
  // zero alpha.
  MakeElement(window, "Hidden").AddComponent<Image>().GameObject().SetActive(false);
  MakeElement(window, "Off").AddComponent<Image>().SetEnabled(false);
  MakeElement(window, "Clear").AddComponent<Image>().color.a = 0.0f;
  MakeElement(root, "Hud").AddComponent<Image>();
  host::ui::Canvas& overlay = MakeCanvas("Overlay");
  overlay.sortingOrder = 1;
  MakeElement(overlay.GameObject(), "Hand").AddComponent<Image>();
  // Made last but sorted lowest, so its backdrop comes first: sorting order outranks creation
  // order.
  host::ui::Canvas& back = MakeCanvas("Back");
  back.sortingOrder = -1;
  MakeElement(back.GameObject(), "Backdrop").AddComponent<Image>();

  // Item is 0.5 * 0.5 * 0.8 = 0.2, while Popup ignores both groups above it; List has no graphic
  // and so no entry.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Backdrop@100", "Window@50", "Title@50", "Item@20", "Popup@100",
                                               "Hud@100", "Hand@100"}));
}

}  // namespace
