#pragma once

#include <string>

#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Sprite.h"

namespace host::content {
class TypeRegistry;
}

namespace Tallowick::Pinecrest::Tutorial {

// The tutorials' animated hand on the screen-space canvas: points at UI elements or at world
// objects through the main camera, shows a press, follows a target and makes slide tweens the
// tutorials put into their sequences. It decides nothing itself.
class HandPointer : public host::Component {
 public:
  enum class State { Pointing = 0, Pressing = 1, Up = 2 };

  State CurrentState() const { return _state; }
  void SetState(State state);

  // The hand's own UI rectangle, which every placing and slide moves; none when the hand's
  // object is not a UI element.
  host::ui::RectTransform* transform() const { return rectTransform_.Get(); }
  void SetTransform(host::ui::RectTransform* value) { rectTransform_ = value; }
  void Init();

  // No target stops following.
  void Follow(host::Component* target);
  void StopFollow();

  void PointOn(const host::Component& target, host::Vector3 offset = {});
  void PointOn(const host::GameObject& target, host::Vector3 offset = {});
  void PointOnScreen(host::Vector3 screenPosition);
  void PointOnWorld(host::Vector3 worldPosition);
  host::Vector3 GetScreenPosition(host::Vector3 worldPosition) const;

  // Slides made now, played by whoever takes them (usually appended to a sequence); a world
  // target is projected once, here.
  host::tween::Tween SwipeTo(const host::Component& target, float duration, host::Vector3 offset = {});
  host::tween::Tween SwipeTo(const host::GameObject& target, float duration, host::Vector3 offset = {});
  host::tween::Tween SwipeToScreenPos(host::Vector3 screenTarget, float duration);
  host::tween::Tween SwipeToWorldPos(host::Vector3 worldPosition, float duration);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  // Files name each state's sprite by its sprite library name.
  template <const host::ui::Sprite* HandPointer::*Sprite>
  std::string SpriteName() const {
    return this->*Sprite != nullptr ? (this->*Sprite)->name : std::string();
  }
  template <const host::ui::Sprite* HandPointer::*Sprite>
  void SetSpriteName(std::string name);

  void Show(const host::ui::Sprite* sprite);
  host::Vector3 ScreenPositionOf(const host::GameObject& target, host::Vector3 offset) const;

  State _state = State::Pointing;
  const host::ui::Sprite* spritePointing = nullptr;
  const host::ui::Sprite* spritePressing = nullptr;
  const host::ui::Sprite* spriteUp = nullptr;
  host::Ref<host::ui::Image> _image;
  host::Ref<host::GameObject> particlesPressGO;

  host::Ref<host::ui::RectTransform> rectTransform_;
  bool isFollowing = false;
  host::Ref<host::Component> _followTarget;
};

}  // namespace Tallowick::Pinecrest::Tutorial
