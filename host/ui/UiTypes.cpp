/*
 * Describes the UI enums, components and the sprite set to the type registry, pairing each content
 * name with the member or accessors behind it. Plain data is bound as a field; a value that needs
 * work when read or written is bound as a property with a getter and setter. Shared entries are
 * given once, on Graphic and Selectable, which the derived types name as their base.
 */
#include "host/ui/UiTypes.h"

#include "host/content/TypeBuilder.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/SliderDrag.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

namespace host::ui {

void RegisterUiTypes(content::TypeRegistry& registry) {
  using content::Range;
  // The strings are separate from the enumerators, so renaming one in C++ leaves its content name
  // alone, and a new enumerator needs its own entry here.
  registry.Enum<CanvasScaleMode>("host::ui::CanvasScaleMode",
                                 {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                  {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  registry.Enum<FillOrigin>("host::ui::FillOrigin", {{"Left", FillOrigin::Left},
                                                     {"Right", FillOrigin::Right},
                                                     {"Bottom", FillOrigin::Bottom},
                                                     {"Top", FillOrigin::Top}});
  registry.Enum<TextAlignment>("host::ui::TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                           {"Top", TextAlignment::Top},
                                                           {"TopRight", TextAlignment::TopRight},
                                                           {"Left", TextAlignment::Left},
                                                           {"Center", TextAlignment::Center},
                                                           {"Right", TextAlignment::Right},
                                                           {"BottomLeft", TextAlignment::BottomLeft},
                                                           {"Bottom", TextAlignment::Bottom},
                                                           {"BottomRight", TextAlignment::BottomRight}});
  // The corner offsets have no entry because they follow from these five values. The anchored
  // position has to go through its getter, since that is where a moved Transform is taken in.
  registry.Component<RectTransform>("host::ui::RectTransform")
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  registry.Component<Canvas>("host::ui::Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("uiScaleMode", &Canvas::uiScaleMode)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight, Range(0, 1));
  registry.Component<CanvasGroup>("host::ui::CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha, Range(0, 1))
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  registry.Component<Graphic>("host::ui::Graphic")
      .Field("color", &Graphic::color)
      .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
  // The picture is given by name through the accessors, not as a pointer.
  registry.Component<Image>("host::ui::Image")
      .Base<Graphic>()
      .Property("sprite", &Image::SpriteName, &Image::SetSpriteName)
      .Field("fillOrigin", &Image::fillOrigin)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount, Range(0, 1))
      .Field("hole", &Image::hole);
  // Text goes through SetText so that the runs are parsed along with the string; writing the
  // string alone would leave runs with offsets into the old one.
  registry.Component<Text>("host::ui::Text")
      .Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("spriteAsset", &Text::spriteAsset);
  // Setting the names looks each one up in the sprite library of the current engine. If the second
  // of three names fails, its place holds null and index 2 still gives the third icon; reading the
  // names back gives an empty string for the failed one.
  registry.Asset<SpriteSet>("host::ui::SpriteSet")
      .Property("sprites", &SpriteSet::SpriteNames, &SpriteSet::SetSpriteNames);
  registry.Component<Selectable>("host::ui::Selectable").Field("interactable", &Selectable::interactable);
  registry.Component<Button>("host::ui::Button").Base<Selectable>();
  registry.Component<ToggleGroup>("host::ui::ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  // The state is set without raising this toggle's event. While the toggle is not enabled the
  // group's rules are skipped, and JoinGroup applies them once it is. The group itself has no
  // entry here; SetGroup assigns it.
  registry.Component<Toggle>("host::ui::Toggle")
      .Base<Selectable>()
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
  // The order of value and range does not matter, because the value is clamped on reading: 50 set
  // under a range of 0 to 1 reads as 1, and as 50 once maxValue is 100. Changing the range does
  // not redraw the fill by itself; OnEnable or the next set value does.
  registry.Component<Slider>("host::ui::Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
  // Has nothing to configure: it looks up the slider on its own object in OnCreate.
  registry.Component<SliderDrag>("host::ui::SliderDrag");
  registry.Component<EventSystem>("host::ui::EventSystem");
  registry.Component<HorizontalLayoutGroup>("host::ui::HorizontalLayoutGroup")
      .Field("spacing", &HorizontalLayoutGroup::spacing, content::Min(0));
}

}  // namespace host::ui
