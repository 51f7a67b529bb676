#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/shop/ShopDataSelection.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/ui/PointerEventData.h"
#include "support/LevelRig.h"

namespace shop_test {

// A projectile on sale: its resource is "resources/<Name>" (readable name `name`, internal name
// `name` in lower case), its kind "projectiles/<Name>".
struct Ware {
  std::string name;
  int cost;
};

// The price colours of the item templates: the PriceView's two, and the text's own.
inline const host::Color kActive{0.0f, 1.0f, 0.0f, 1.0f};
inline const host::Color kInactive{0.5f, 0.5f, 0.5f, 1.0f};
inline const host::Color kTemplateColor{1.0f, 1.0f, 1.0f, 1.0f};

// The shop window as a scene over the kept wallet: its items, made from "templates/ShopItem"
// (a toggle, a price text coloured by a PriceView, an icon, a 0.2 s fade of a highlight as its tween) or
// "templates/PlainItem" (the same without a toggle), go under "Content"; the group lets every item
// be switched off; the window also holds the buy button and the screen logic. The currency is the
// rig's coin. The rig's own "scenes/Shop" is replaced by this window.
class ShopFixture : public ::testing::Test {
 public:
  ShopFixture() {
    game.AddFile("templates/Shell", R"({"template": {"name": "Shell"}})");
    game.AddFile("templates/ShopItem", ItemTemplate(true));
    game.AddFile("templates/PlainItem", ItemTemplate(false));
    game.AddFile("projectiles/Unlisted", R"({"$type": "ProjectilePoolData", "prefab": "templates/Shell"})");
  }

  // Opens the shop of `wares` with `coins` in the wallet, and runs its first frame.
  void Open(int coins, const std::vector<Ware>& wares = {{"Stone", 10}, {"Boot", 30}, {"Bomb", 40}},
            const std::string& itemTemplate = "templates/ShopItem") {
    Stock(wares, itemTemplate);
    Launch(coins);
  }
  // Writes the files of the shop scene.
  void Stock(const std::vector<Ware>& wares, const std::string& itemTemplate = "templates/ShopItem") {
    std::string listed;
    for (const Ware& ware : wares) {
      game.AddFile("projectiles/" + ware.name, R"({"$type": "ProjectilePoolData", "prefab": "templates/Shell"})");
      game.AddFile("resources/" + ware.name, R"({"$type": "ProjectileResourceData", "_nameInternal": ")" +
                                                 Lower(ware.name) + R"(", "_nameReadable": ")" + ware.name +
                                                 R"(", "cost": )" + std::to_string(ware.cost) +
                                                 R"(, "linkedData": "projectiles/)" + ware.name + R"("})");
      listed += (listed.empty() ? "\"resources/" : ", \"resources/") + ware.name + "\"";
    }
    game.AddFile("scenes/Shop", R"({"scene": [
      {"name": "Wiring", "components": [{"$type": "FinderInstaller", "classNames": ["PlayerResourcesManager"]}]},
      {"name": "ShopWindow", "components": [
        {"$type": "host::ui::RectTransform"},
        {"$type": "host::ui::ToggleGroup", "$id": "group", "allowSwitchOff": true},
        {"$type": "ProjectileBuy", "$id": "buyer", "currency": "resources/Coin"},
        {"$type": "ShopDataSelection", "$id": "selection", "data": [)" +
                                    listed + R"(], "contentContainer": {"$ref": "content"},
         "group": {"$ref": "group"}, "buyer": {"$ref": "buyer"}, "itemPrefab": ")" +
                                    itemTemplate + R"("},
        {"$type": "ShopScreenLogic", "shopDataSelection": {"$ref": "selection"}, "buyButton": {"$ref": "buy"},
         "closeShopButton": {"$ref": "close"}, "shopBG": {"$ref": "background"}}],
       "children": [
        {"name": "Background", "$id": "background",
         "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image"}]},
        {"name": "Content", "$id": "content", "components": [{"$type": "host::ui::RectTransform"}]},
        {"name": "Buy", "$id": "buy", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Button"},
          {"$type": "ProjectileDataBuyButton", "selectionController": {"$ref": "selection"}}]},
        {"name": "Close", "$id": "close",
         "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Button"}]}]}]})");
  }
  // Loads the shop scene with `coins` in the wallet, and runs its first frame.
  void Launch(int coins) {
    rig.LoadStart();
    wallet = rig.wallet;
    wallet->SetValuePers("coin", coins);
    engine.Scenes().LoadSceneAsync("scenes/Shop");
    engine.RunFrames(2);
    shop = engine.Scenes().FindObjectOfType<ShopDataSelection>();
    if (shop == nullptr) throw std::runtime_error("the shop did not load");
    window = &shop->GameObject();
    Tallowick::Strongbox::StrongboxEntity::OnSavedSave().Add(this, [this] { ++saveWrites; });
  }

  // The item of the ware named `name`, among the managed ones.
  ShopItemHolder& Item(const std::string& name) {
    for (const host::Ref<ShopItemHolder>& item : shop->Toggles()) {
      if (item->Data()->NameReadable() == name) return *item;
    }
    throw std::runtime_error("no item " + name);
  }
  // A player's tap on the item's toggle or on the buy button.
  void Tap(ShopItemHolder& item) { item.Toggle->OnPointerClick(host::ui::PointerEventData(nullptr)); }
  void TapBuy() { Logic().BuyButton()->OnPointerClick(host::ui::PointerEventData(nullptr)); }
  // Hides and shows the window again, as the window manager does.
  void Reopen() {
    window->SetActive(false);
    window->SetActive(true);
  }

  ShopScreenLogic& Logic() { return *engine.Scenes().FindObjectOfType<ShopScreenLogic>(); }
  static host::ui::Text& PriceOf(const ShopItemHolder& item) { return *item.priceView; }
  std::string Chosen() const { return shop->CurrentSelection ? shop->CurrentSelection->Data()->NameReadable() : ""; }
  const ProjectilePoolData* Kind(const std::string& name) {
    return &game.Load<ProjectilePoolData>("projectiles/" + name);
  }

  static std::string Lower(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

  test::LevelRig rig;
  test::GameEngine& game = rig.game;
  host::Engine& engine = rig.engine;
  PlayerResourcesManager* wallet = nullptr;
  ShopDataSelection* shop = nullptr;
  host::GameObject* window = nullptr;
  int saveWrites = 0;

 private:
  static std::string ItemTemplate(bool withToggle) {
    return std::string(R"({"template": {"name": "ShopItem", "components": [
        {"$type": "host::ui::RectTransform"},)") +
           (withToggle ? R"({"$type": "host::ui::Toggle", "$id": "toggle"},)" : "") +
           R"({"$type": "ShopItemHolder", "$id": "holder", "priceView": {"$ref": "price"}, "image": {"$ref": "icon"},
         "nameView": {"$ref": "name"}, "tween": {"$ref": "fade"})" +
           (withToggle ? R"(, "Toggle": {"$ref": "toggle"})" : "") + R"(}],
      "children": [
        {"name": "Price", "$id": "price", "components": [{"$type": "host::ui::RectTransform"},
          {"$type": "host::ui::Text", "color": [1, 1, 1, 1]},
          {"$type": "PriceView", "holder": {"$ref": "holder"}, "priceView": {"$ref": "price"},
           "activeColor": [0, 1, 0, 1], "inactiveColor": [0.5, 0.5, 0.5, 1]}]},
        {"name": "Icon", "$id": "icon", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image"}]},
        {"name": "Name", "$id": "name", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Text"}]},
        {"name": "Highlight", "$id": "fade", "components": [{"$type": "host::ui::RectTransform"},
          {"$type": "host::ui::CanvasGroup", "alpha": 0},
          {"$type": "TweenComponents::CanvasGroupFadeTween", "StartAlpha": 0, "EndAlpha": 1,
           "BaseSettings": {"Duration": 0.2, "EaseType": "Linear"}}]}]}})";
  }
};

}  // namespace shop_test
