// SIGTERM and SIGINT end a playtest command: the run stops at its next frame, cleans its
// temporary data folder and exits non-zero. Installed before SDL starts, so SDL leaves them be
// (it would turn them into a quit event that no command reads).
#pragma once

namespace playtest {

void InstallStopSignals();
/// A stop signal arrived.
bool StopAsked();

}  // namespace playtest
