/*
 * Moves and dresses the tutorial hand. Pointing at a component, object or world position ends in
 * PointOnScreen, and the slides end in SwipeToScreenPos, so world positions are projected by the
 * main camera before either. Following repeats the pointing each late update until the target is
 * gone. Init must have found the rectangle before the hand is placed or slid.
 */
#include "game/tutorial/HandPointer.h"

#include "game/flow/services/CameraController.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/platform/Screen.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/SpriteLibrary.h"

namespace Tallowick::Pinecrest::Tutorial {

// The member pointer picks which of the three sprite fields is set, so one body serves all three
// properties. An empty name clears the sprite without asking the library.
template <const host::ui::Sprite* HandPointer::*Sprite>
void HandPointer::SetSpriteName(std::string name) {
  this->*Sprite = name.empty() ? nullptr : host::Engine::Current().Service<host::ui::SpriteLibrary>().Get(name);
}

void HandPointer::RegisterType(host::content::TypeRegistry& registry) {
  registry.Enum<State>("Tallowick::Pinecrest::Tutorial::HandPointer::State",
                       {{"Pointing", State::Pointing}, {"Pressing", State::Pressing}, {"Up", State::Up}});
  registry.Component<HandPointer>("Tallowick::Pinecrest::Tutorial::HandPointer")
      .Field("_state", &HandPointer::_state)
      .Property("spritePointing", &HandPointer::SpriteName<&HandPointer::spritePointing>,
                &HandPointer::SetSpriteName<&HandPointer::spritePointing>)
      .Property("spritePressing", &HandPointer::SpriteName<&HandPointer::spritePressing>,
                &HandPointer::SetSpriteName<&HandPointer::spritePressing>)
      .Property("spriteUp", &HandPointer::SpriteName<&HandPointer::spriteUp>,
                &HandPointer::SetSpriteName<&HandPointer::spriteUp>)
      .Field("_image", &HandPointer::_image)
      .Field("particlesPressGO", &HandPointer::particlesPressGO);
}

void HandPointer::OnInject(host::DiContainer& /*container*/) { Init(); }

void HandPointer::Init() { rectTransform_ = GetComponent<host::ui::RectTransform>(); }

void HandPointer::SetState(State state) {
  // Checked against the old state, so it must come before the assignment. Leaving Pressing turns
  // the particles off, and setting Pressing again switches them off and then on.
  if (_state == State::Pressing && particlesPressGO) particlesPressGO->SetActive(false);
  _state = state;
  switch (state) {
    case State::Up:
      Show(spriteUp);
      break;
    case State::Pressing:
      Show(spritePressing);
      if (particlesPressGO) particlesPressGO->SetActive(true);
      break;
    case State::Pointing:
      Show(spritePointing);
      break;
  }
}

void HandPointer::Show(const host::ui::Sprite* sprite) { _image->sprite = sprite; }

void HandPointer::Follow(host::Component* target) {
  _followTarget = target;
  isFollowing = target != nullptr;
}

void HandPointer::StopFollow() {
  isFollowing = false;
  _followTarget = nullptr;
}

// A followed control that goes away (a closing window's item) ends the following.
void HandPointer::OnLateUpdate() {
  if (!isFollowing) return;
  // isFollowing stays set when the target disappears by itself, so the reference is tested
  // separately and the two are brought back in line by StopFollow.
  if (!_followTarget) {
    StopFollow();
    return;
  }
  PointOn(*_followTarget);
}

void HandPointer::PointOn(const host::Component& target, host::Vector3 offset) { PointOn(target.GameObject(), offset); }

void HandPointer::PointOn(const host::GameObject& target, host::Vector3 offset) {
  PointOnScreen(ScreenPositionOf(target, offset));
}

// A UI rectangle's position on the screen-space canvas already is its screen position.
host::Vector3 HandPointer::ScreenPositionOf(const host::GameObject& target, host::Vector3 offset) const {
  const host::Vector3 position = target.Transform().Position() + offset;
  // The offset was added before this choice, so it counts in screen units for a UI element and in
  // world units for a scene object.
  return target.GetComponent<host::ui::RectTransform>() != nullptr ? position : GetScreenPosition(position);
}

void HandPointer::PointOnWorld(host::Vector3 worldPosition) { PointOnScreen(GetScreenPosition(worldPosition)); }

// Mirrored near the right and bottom edges, so the finger stays on the screen.
void HandPointer::PointOnScreen(host::Vector3 screenPosition) {
  host::Transform& rect = rectTransform_->Transform();
  rect.SetPosition(screenPosition);
  const host::Screen& screen = Engine().Service<host::Screen>();
  // On a screen 1000 wide and 800 high, the hand flips horizontally beyond x = 750 and vertically
  // below y = 200; y grows upwards. The scale is set only here, so a slide moves the hand but
  // keeps the mirroring of its last placement.
  rect.SetLocalScale({screenPosition.x > 0.75f * static_cast<float>(screen.Width()) ? -1.0f : 1.0f,
                      screenPosition.y < 0.25f * static_cast<float>(screen.Height()) ? -1.0f : 1.0f, 1.0f});
}

host::Vector3 HandPointer::GetScreenPosition(host::Vector3 worldPosition) const {
  return CameraController::MainCamera()->WorldToScreenPoint(worldPosition);
}

host::tween::Tween HandPointer::SwipeTo(const host::Component& target, float duration, host::Vector3 offset) {
  return SwipeTo(target.GameObject(), duration, offset);
}

host::tween::Tween HandPointer::SwipeTo(const host::GameObject& target, float duration, host::Vector3 offset) {
  return SwipeToScreenPos(ScreenPositionOf(target, offset), duration);
}

host::tween::Tween HandPointer::SwipeToWorldPos(host::Vector3 worldPosition, float duration) {
  return SwipeToScreenPos(GetScreenPosition(worldPosition), duration);
}

host::tween::Tween HandPointer::SwipeToScreenPos(host::Vector3 screenTarget, float duration) {
  // The target tag lets OnDestroy find the slide. The linear ease is only a default: a caller may
  // replace it on the returned tween, as TutorialCore does.
  return host::tween::Move(rectTransform_->Transform(), screenTarget, duration)
      .SetEase(host::tween::Ease::Linear)
      .SetTarget(this);
}

// Ends the tweens tagged with this hand, including sequences others tagged with it, such as
// TutorialCore's demonstration; they would otherwise go on using the hand after it is gone.
void HandPointer::OnDestroy() { Engine().Service<host::tween::TweenManager>().KillAll(this); }

}  // namespace Tallowick::Pinecrest::Tutorial
