"""Voice calls: the enemies' shouts and cries (the crew's voices are
make_crew_voices.py's).

    /usr/bin/python3 art/sounds/make_voices.py <repo root>

Speech comes from espeak-ng. Each voice has its own speaker variant, pitch
and speed, and a formant factor: sox resamples by the factor and stretches
back, so the whole spectrum moves (a larger or smaller head) while espeak's
pitch stays its own choice. A voice with `radio` set goes through a radio:
band-limited, driven, compressed, with a squelch at each end. Every call
stays under MAX_CALL_S.
"""
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402

MAX_CALL_S = 1.45
VOICE_PEAK_DB = -3.0
# Calls are matched in loudness by RMS, then held under the peak above.
VOICE_RMS_DB = -17.0
RADIO_BAND_HZ = (320, 3300)


@dataclass(frozen=True)
class Voice:
    speaker: str        # espeak-ng voice and variant
    pitch: int          # espeak pitch, 0..99
    speed: int          # words per minute
    formant: float      # >1 a smaller head, <1 a larger one
    radio: bool = True
    grit: float = 4.0   # sox overdrive gain, dB


ENEMIES = {
    "Gunman": (Voice("en-us+m5", 30, 185, 0.97, radio=False, grit=6),
               {"WhatWasThat": "What was that?", "WhoIsThere": "Who's there?", "ThereHeIs": "There he is!",
                "Contact": "Contact! Over here!", "Hit0": "Agh!", "Hit1": "Argh!", "Die0": "Aaargh!",
                "Die1": "Nnngh...", "Rage": "Kill them all!"}),
    "Gunman2": (Voice("en-gb+m2", 45, 195, 1.03, radio=False, grit=6),
                {"WhatWasThat": "Huh? Hear that?", "WhoIsThere": "Who's out there?", "ThereHeIs": "Got one!",
                 "Contact": "Enemy spotted!", "Hit0": "Ugh!", "Hit1": "Aah!", "Die0": "Aaah!",
                 "Die1": "Ungh...", "Rage": "Light them up!"}),
    "Brute": (Voice("en-us+m1", 8, 150, 0.82, radio=False, grit=10),
              {"Huh": "Huh?", "Hey": "Hey!", "Gotcha": "Gotcha!", "Mine": "You're mine!", "Hit0": "Oof!",
               "Hit1": "Rrgh!", "Die0": "Uuurgh!", "Die1": "Ughh...", "Rage0": "Raaagh!", "Rage1": "Smash!"}),
    "Giant": (Voice("en-us+m1", 0, 130, 0.72, radio=False, grit=12),
              {"Huh": "Hmm?", "Hit0": "Hurgh!", "Hit1": "Ungh!", "Die0": "Uaaargh!", "Rage": "Rooaar!"}),
}


def speak(voice, text):
    """espeak-ng's speech for one line, shaped by the voice, as samples at dsp.RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "line.wav")
        subprocess.run(["espeak-ng", "-v", voice.speaker, "-p", str(voice.pitch), "-s", str(voice.speed),
                        "-w", wav, text], check=True)
        chain = ["speed", f"{voice.formant:.4f}", "tempo", "-s", f"{1 / voice.formant:.4f}",
                 "rate", str(dsp.RATE)]
        if voice.radio:
            lo, hi = RADIO_BAND_HZ
            # Driven first, so the band also limits what the drive adds.
            chain += ["overdrive", f"{voice.grit:g}", "compand", "0.005,0.1", "-60,-60,-30,-12,0,-6", "-3",
                      "highpass", str(lo), "highpass", str(lo), "lowpass", str(hi), "lowpass", str(hi)]
        else:
            chain += ["highpass", "120", "lowpass", "7000", "overdrive", f"{voice.grit:g}"]
        raw = subprocess.run(["sox", "-R", wav, "-t", "f32", "-c", "1", "-"] + chain,
                             check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype=np.float32).astype(np.float64)


def trim_silence(x, floor_db=-40.0):
    loud = np.nonzero(np.abs(x) > np.max(np.abs(x)) * 10 ** (floor_db / 20))[0]
    return x[max(loud[0] - dsp.samples(0.01), 0):loud[-1] + dsp.samples(0.03)]


def squelch(gen, seconds, level):
    """The click and hiss of a radio key going down or up."""
    burst = dsp.bandpass(dsp.noise(gen, seconds), 1000, 5000, order=4) * np.hanning(dsp.samples(seconds))
    return level * burst / (np.max(np.abs(burst)) + 1e-12)


def level(x):
    x = x * 10 ** ((VOICE_RMS_DB - dsp.rms_db(x)) / 20)
    limit = 10 ** ((VOICE_PEAK_DB - dsp.ENCODER_HEADROOM_DB) / 20)
    return x * min(1.0, limit / (np.max(np.abs(x)) + 1e-12))


def call(name, voice, text):
    gen = dsp.rng(name)
    key = 0.06 if voice.radio else 0.0
    speech = dsp.fit(trim_silence(speak(voice, text)), MAX_CALL_S - 2 * key - 0.02)
    speech = speech / (np.max(np.abs(speech)) + 1e-12)
    if voice.radio:
        hiss = dsp.bandpass(dsp.noise(gen, len(speech) / dsp.RATE), *RADIO_BAND_HZ) * 0.03
        speech = dsp.place(len(speech) / dsp.RATE + 2 * key,
                           [(0, squelch(gen, key, 0.35)), (key, speech + hiss),
                            (key + len(speech) / dsp.RATE, squelch(gen, key, 0.5))])
    return level(dsp.fade_edges(speech, end_s=0.01))


def main(root):
    for family, (voice, lines) in ENEMIES.items():
        for name, text in lines.items():
            path = f"Sounds/Enemies/Voices/{family}/{name}"
            dsp.write_ogg(root, path, call(path, voice, text))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
