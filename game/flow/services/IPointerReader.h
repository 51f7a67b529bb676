#pragma once

#include "host/core/Event.h"
#include "host/ui/PointerEventData.h"

// A source of one pointer's press, held-or-moved and release events. The input hub holds its
// reader by reference, so an implementation is a host object (a component).
class IPointerReader {
 public:
  using PointerEvent = host::Event<const host::ui::PointerEventData&>;

  virtual ~IPointerReader() = default;
  // Subscribing and unsubscribing go through the returned lists.
  virtual PointerEvent& OnPressDown() = 0;
  virtual PointerEvent& OnPress() = 0;
  virtual PointerEvent& OnPressUp() = 0;
  virtual bool IsPointerDown() const = 0;
  // Ends a press in progress as if released; listeners see a release.
  virtual void Interrupt() = 0;
};
