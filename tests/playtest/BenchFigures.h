#pragma once
// What the bench commands share: the clock, the process's memory and the
// fields that keep a fight going while it is measured.
#include <chrono>

namespace playtest {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// Resident memory now, and the most it has been since the process began (MiB).
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Sets the members' damage factor to zero and, with `enemiesToo`, every
/// enemy's health out of reach, through their fields; runs before each frame
/// so bodies spawned since get them too.
void KeepEveryoneAlive(bool enemiesToo = true);

}  // namespace playtest
