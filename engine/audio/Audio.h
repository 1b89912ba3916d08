#pragma once
// The sound output. The game opens it at start; without a sound card (or on
// the null driver) it plays silently after one log line, and everything the
// simulation reads (clip lengths, isPlaying, time) works the same. Tests use
// the loopback output, which mixes on request into a buffer, so they can
// assert on real mixed samples.
#include <vector>

namespace eng::Audio {

enum class Output {
    Speakers,  // the system's default device
    Loopback,  // mixed only when RenderLoopback asks: repeatable samples
    Silent,    // no device at all
};

struct Options {
    Output output = Output::Speakers;
    /// Loopback only; the speakers use their own rate.
    int loopbackRate = 48000;
};

/// Voices heard at once; past it the quietest at the listener drop out.
constexpr int kDefaultVoiceLimit = 32;

/// Opens the output, closing any open one. True when sound is heard (or
/// rendered); false after logging why the game plays silently.
bool Init(const Options& options = {});
void Shutdown();
bool IsAudible();
int SampleRate();

void SetVoiceLimit(int voices);
int VoiceLimit();
/// Voices on the device after the last frame's mix.
int HeardVoices();

/// Holds every source's sound where it is (a full-screen video plays over
/// the stopped game), and lets it go on.
void PauseGameSound(bool paused);

/// Loopback only: the next `frames` stereo frames, left and right
/// interleaved, full scale +-1. Empty for any other output.
std::vector<float> RenderLoopback(int frames);

}  // namespace eng::Audio
