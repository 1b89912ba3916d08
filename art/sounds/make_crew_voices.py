"""The crew's voices: the seven call sets each member's sound component loads
(follow, reload, hurt, death, heal, action, locked door) and the spoken lines
that missions give a member, each with a subtitle.

    /usr/bin/python3 art/sounds/make_crew_voices.py <repo root>

Speech comes from espeak-ng, spoken through SSML so that a line's kind sets
its delivery: calls are quick and wide in pitch, pain and death fall away,
mission lines are steadier. sox then turns each member's output into a
person rather than a speech engine: a formant shift (resample, stretch back)
for the size of the head, a few EQ bands for the member's timbre and a
softened top that takes the edge off the synthetic buzz, light compression
and a small room. Pain, death and heal calls open with a breath. Every member is matched
in loudness by RMS and kept under the same peak.

The spoken lines' subtitles are the tables resources/Settings/Subs/<name>.txt
(by the name codes of Settings/ShelterCharacterLoadInfo); SPOKEN below must
keep the codes and English texts those tables hold.
"""
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402

MAX_CALL_S = 1.4       # the sound checks allow the call sets under 1.5 s
MAX_SPOKEN_S = 3.6     # and everything else under 4 s
VOICE_PEAK_DB = -3.0
VOICE_RMS_DB = -17.5
LEVEL_PASSES = 3
BREATH_S = 0.22
BREATH_LEVEL = 0.12    # against the line's peak
SPEECH_FADE_IN_S = 0.008


@dataclass(frozen=True)
class Voice:
    speaker: str          # espeak-ng voice and variant
    pitch: int            # espeak base pitch, 0..99
    speed: int            # words per minute
    formant: float        # >1 a smaller head, <1 a larger one
    # (centre Hz, width in octaves, gain dB): the member's timbre.
    eq: tuple = field(default_factory=tuple)
    room: int = 20        # sox reverberance, %: a small hard room
    grit: float = 0.0     # sox overdrive gain, dB: a rough throat


# By character id: 0 Dask the all-rounder, 1 Mira the heavy, 2 Tobb the scout,
# 3 Sela the engineer, 4 Juno the medic. Speaking pitches come out near 110,
# 170, 135, 230 and 85 Hz. (espeak's British voices keep their own pitch
# whatever the variant, so the women speak with American voices.)
CREW = {
    0: Voice("en-us+m3", 40, 168, 1.0, ((180, 1.2, 2.5), (2800, 1.0, 2.0))),
    1: Voice("en-us+f5", 30, 152, 0.97, ((300, 1.0, 3.0), (1200, 1.5, -2.0)), room=24, grit=3.0),
    2: Voice("en-gb-scotland+m1", 75, 196, 1.07, ((250, 1.0, -2.0), (3800, 1.2, 3.0)), room=16),
    3: Voice("en-us+f2", 60, 176, 1.05, ((1500, 0.8, 3.0), (6000, 1.0, -3.0))),
    4: Voice("en-gb-x-rp+m2", 32, 148, 0.92, ((140, 1.0, 3.0), (3200, 1.0, -1.5)), room=28),
}

# What each set is for, in the sound component's words: WAIT when a member
# catches up with the player, RELOAD while changing magazines, HURT and DEATH,
# HEAL when one patches itself up, ACTION when sent to do something, CLOSED
# when it may not act there. Each member speaks three lines of a set, taken in
# turn from its list, so the same words come in different mouths.
CREW_LINES = {
    "WAIT": ["Right behind you.", "On your six.", "With you.", "Following.", "Here, boss.", "Follow me!"],
    "RELOAD": ["Reloading!", "Changing mag!", "Cover me, reloading!", "Mag out!", "Loading up!"],
    "HURT": ["Agh!", "I'm hit!", "Ugh!", "Ah, damn!", "Ow!"],
    "DEATH": ["Aaah...", "I'm down...", "No...", "Man down...", "Ungh..."],
    "HEAL": ["Patching up.", "Stim in.", "Healing up.", "Hold on, fixing this."],
    "ACTION": ["On it.", "Covering!", "Got it.", "Moving.", "Leave it to me."],
    "CLOSED": ["It's locked.", "No way through.", "Can't do that.", "Not my job.", "Won't budge."],
}
LINES_PER_SET = 3
# How a set is spoken: SSML prosody, and whether a breath comes first.
DELIVERY = {
    "WAIT": ('pitch="+0%" range="+40%" rate="100%"', False),
    "RELOAD": ('pitch="+10%" range="+60%" rate="110%"', False),
    "HURT": ('pitch="+25%" range="+80%" rate="120%"', True),
    "DEATH": ('pitch="-5%" range="+70%" rate="80%"', True),
    "HEAL": ('pitch="-5%" range="+30%" rate="95%"', True),
    "ACTION": ('pitch="+5%" range="+50%" rate="105%"', False),
    "CLOSED": ('pitch="+0%" range="+40%" rate="100%"', False),
}

# Spoken lines by code, "Sounds/Voices/<id>/<code>", alike for every member.
SPOKEN = {
    "LOOKTHERE": "Look over there.",
    "AREACLEAR": "Area clear.",
    "MOVEON": "Let's move on.",
    "DOORLOCKED": "Locked. We need another way in.",
    "ENEMYAHEAD": "Enemies ahead. Stay sharp.",
    "FOUNDIT": "Found it.",
    "FOLLOWME": "Follow me!",
    "COVERING": "Covering!",
}
SPOKEN_DELIVERY = 'pitch="+0%" range="+35%" rate="100%"'


def ssml(text, prosody):
    escaped = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return f"<speak><prosody {prosody}>{escaped}</prosody></speak>"


def shape(voice):
    """The sox effects that make espeak's output the member's voice."""
    chain = ["speed", f"{voice.formant:.4f}", "tempo", "-s", f"{1 / voice.formant:.4f}",
             "rate", str(dsp.RATE), "highpass", "90", "lowpass", "6500", "treble", "-3", "5000"]
    for centre, width, gain in voice.eq:
        chain += ["equalizer", str(centre), f"{width}o", f"{gain:g}"]
    if voice.grit:
        chain += ["overdrive", f"{voice.grit:g}", "10"]
    chain += ["compand", "0.01,0.15", "-50,-50,-30,-18,0,-8", "-2",
              "reverb", str(voice.room), "60", "22", "0", "4", "-10", "channels", "1"]
    return chain


def speak(voice, text, prosody):
    """espeak-ng's speech for one line in the member's voice, as samples at dsp.RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "line.wav")
        subprocess.run(["espeak-ng", "-m", "-v", voice.speaker, "-p", str(voice.pitch), "-s", str(voice.speed),
                        "-w", wav, ssml(text, prosody)], check=True)
        raw = subprocess.run(["sox", "-R", wav, "-t", "f32", "-c", "1", "-"] + shape(voice),
                             check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype=np.float32).astype(np.float64)


def trim_silence(x, floor_db=-42.0):
    loud = np.nonzero(np.abs(x) > np.max(np.abs(x)) * 10 ** (floor_db / 20))[0]
    return x[max(loud[0] - dsp.samples(0.01), 0):loud[-1] + dsp.samples(0.06)]


def breath(gen, formant):
    """A short in-breath through the mouth: shaped noise, swelling then cut."""
    n = dsp.samples(BREATH_S)
    air = dsp.bandpass(dsp.noise(gen, BREATH_S), 500 * formant, 2600 * formant, order=2)
    swell = np.sin(np.linspace(0, np.pi, n)) ** 1.5
    return air * swell / (np.max(np.abs(air)) + 1e-12)


def level(x):
    """Brings the line to the common RMS; the few peaks that would pass the
    ceiling are rounded off softly, so that a sharp consonant does not hold
    a whole line down (the members would then differ in loudness)."""
    limit = 10 ** ((VOICE_PEAK_DB - dsp.ENCODER_HEADROOM_DB) / 20)
    for _ in range(LEVEL_PASSES):
        x = x * 10 ** ((VOICE_RMS_DB - dsp.rms_db(x)) / 20)
        x = limit * np.tanh(x / limit)
    return x


def line(name, voice, text, prosody, breathe, longest):
    gen = dsp.rng(name)
    lead = BREATH_S + 0.03 if breathe else 0.0
    speech = dsp.fit(trim_silence(speak(voice, text, prosody)), longest - lead - 0.02)
    # Faded in on its own: trimming can cut in on a sound, which would click
    # once the breath stands before it.
    speech = dsp.fade_edges(speech / (np.max(np.abs(speech)) + 1e-12), start_s=SPEECH_FADE_IN_S)
    if breathe:
        speech = dsp.place(lead + len(speech) / dsp.RATE,
                           [(0, BREATH_LEVEL * breath(gen, voice.formant)), (lead, speech)])
    return level(dsp.fade_edges(speech, end_s=0.03))


def main(root):
    for member, voice in CREW.items():
        for set_name, lines in CREW_LINES.items():
            prosody, breathe = DELIVERY[set_name]
            for k in range(LINES_PER_SET):
                text = lines[(member + k) % len(lines)]
                path = f"Sounds/Vantars/CharVoices/{member}/{set_name}/{set_name.title()}{k}"
                dsp.write_ogg(root, path, line(path, voice, text, prosody, breathe, MAX_CALL_S))
        for code, text in SPOKEN.items():
            path = f"Sounds/Voices/{member}/{code}"
            dsp.write_ogg(root, path, line(path, voice, text, SPOKEN_DELIVERY, False, MAX_SPOKEN_S))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
