#pragma once

#include <csignal>

#include "app/InputSource.h"

// Turns SIGINT and SIGTERM into the end of the run after the frame that is running, instead of
// the process's death in the middle of it: a save being written is finished, and the run ends as
// after its last frame, with its save on disc. The handlers are the process's while it lives; the
// ones before are put back after. Wraps the run's own input, which it passes through.
class UntilQuitSignal final : public InputSource {
 public:
  explicit UntilQuitSignal(InputSource& input);
  ~UntilQuitSignal() override;
  UntilQuitSignal(const UntilQuitSignal&) = delete;
  UntilQuitSignal& operator=(const UntilQuitSignal&) = delete;

  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override;
  // The signal that ended the run, or 0.
  int Received() const;

 private:
  InputSource& input_;
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};
