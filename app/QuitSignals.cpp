/*
 * The handler only notes the signal's number; Read then returns false, which ends the run between
 * frames.
 */
#include "app/QuitSignals.h"

namespace {

volatile std::sig_atomic_t receivedSignal = 0;

void Receive(int signal) { receivedSignal = signal; }

}  // namespace

UntilQuitSignal::UntilQuitSignal(InputSource& input) : input_(input) {
  // Cleared before the handlers go in, so that a signal kept from an earlier run does not end this
  // one.
  receivedSignal = 0;
  struct sigaction quit {};
  quit.sa_handler = &Receive;
  sigemptyset(&quit.sa_mask);
  sigaction(SIGINT, &quit, &previousInterrupt_);
  sigaction(SIGTERM, &quit, &previousTerminate_);
}

UntilQuitSignal::~UntilQuitSignal() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool UntilQuitSignal::Read(int frame, std::vector<host::ui::PointerInputEvent>& events) {
  return receivedSignal == 0 && input_.Read(frame, events);
}

int UntilQuitSignal::Received() const { return receivedSignal; }
