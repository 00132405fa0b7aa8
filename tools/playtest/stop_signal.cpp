/*
 * The signal handler only sets a flag, which StopAsked reads; nothing here clears it again.
 */
#include "stop_signal.h"

#include <csignal>

namespace playtest {
namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool StopAsked() { return g_stop != 0; }

}  // namespace playtest
