#pragma once

#include "game/flow/services/IPointerReader.h"
#include "host/scene/Component.h"
#include "host/ui/PointerHandlers.h"

namespace host::content {
class TypeRegistry;
}

// The pointer reader of a full-screen UI element: turns the element's pointer events into press,
// held-or-moved and release notifications.
class TouchInput : public host::Component,
                   public IPointerReader,
                   public host::ui::IPointerDownHandler,
                   public host::ui::IPointerMoveHandler,
                   public host::ui::IPointerUpHandler {
 public:
  PointerEvent& OnPressDown() override { return onPressDown_; }
  PointerEvent& OnPress() override { return onPress_; }
  PointerEvent& OnPressUp() override { return onPressUp_; }
  bool IsPointerDown() const override { return isPointerDown; }
  // Raises a release at (0, 0) even when no press is in progress.
  void Interrupt() override;

  // A press also counts as the first held position.
  void OnPointerDown(const host::ui::PointerEventData& eventData) override;
  void OnPointerMove(const host::ui::PointerEventData& eventData) override;
  void OnPointerUp(const host::ui::PointerEventData& eventData) override;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  PointerEvent onPressDown_;
  PointerEvent onPress_;
  PointerEvent onPressUp_;
  bool isPointerDown = false;
};
