"""The game's music: four looping pieces for the menu, the hub, exploring and
fighting, written here as MIDI and played by fluidsynth on a General MIDI
sound font.

    /usr/bin/python3 art/sounds/make_music.py <repo root>

Each piece is a chord cycle and a set of parts (pad, bass, arpeggio, melody,
stabs, drums) that come in and out by bar. The melody is a two-bar motif kept
as steps above the chord's root, so it follows the harmony. Seamless loops:
the piece is played three times in a row and the middle pass is kept, so its
start already carries the reverb and release of its own end. The loop length
is a whole number of samples, and the third pass checks that the middle one
repeats exactly. Every piece is set to MUSIC_LUFS with a look-ahead limiter
that wraps round the loop.
"""
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

import numpy as np
from scipy import ndimage

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
import loudness  # noqa: E402
import midi  # noqa: E402

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
MUSIC_LUFS = -16.0
MUSIC_PEAK_DB = -1.5
MUSIC_QUALITY = 4
LIMITER_WINDOW_S = 0.005
HALL_S = 3.0
HALL_HALF_LIFE_S = (0.12, 0.35)  # highs die sooner than lows
HALL_PREDELAY_S = 0.02
# The middle pass may differ from the next by at most this much (RMS, dB
# below the music), or the loop would not repeat the way the piece does.
REPEAT_TOLERANCE_DB = -50.0
BEATS_PER_BAR = 4
MINOR = (0, 2, 3, 5, 7, 8, 10)

# General MIDI programs, numbered from 0.
PIANO, E_PIANO, CELESTA, VIBES = 0, 4, 8, 11
FRETLESS, SYNTH_BASS, CELLO, CONTRABASS = 35, 38, 42, 43
TREMOLO, HARP, TIMPANI, STRINGS, SLOW_STRINGS, CHOIR = 44, 46, 47, 48, 49, 52
HORN, BRASS, FLUTE, HALO_PAD = 60, 61, 73, 94
# General MIDI drum keys.
KICK, SIDE_STICK, SNARE, LOW_TOM, HAT, MID_TOM, CRASH = 36, 37, 38, 41, 42, 47, 49


@dataclass
class Part:
    kind: str                  # pad, bass, arp, melody, stabs, drums
    program: int = 0
    volume: int = 90
    pan: int = 64
    bars: tuple = ((0, 999),)  # [start, end) ranges in which the part plays
    octave: int = 0            # octaves above the key's root
    velocity: int = 80
    rhythm: tuple = ()         # (beat, length) hits in a bar; drums: (key, beat, velocity)
    pattern: tuple = ()        # arp: chord-tone indices, one per step
    step: float = 0.5          # arp step in beats

    def plays(self, bar):
        return any(a <= bar < b for a, b in self.bars)


@dataclass
class Piece:
    name: str
    bpm: int
    bars: int
    key: int                   # MIDI note of the tonic, in the bass octave
    chords: tuple              # scale degree of each bar's chord, cycled
    parts: list = field(default_factory=list)
    raised_fifth: bool = True  # the V chord major (the leading tone), as minor keys like
    room: float = 0.3          # share of the hall's reverb in the mix


def scale_note(piece, degree):
    octave, index = divmod(degree, len(MINOR))
    return piece.key + 12 * octave + MINOR[index]


def chord_notes(piece, bar, extra_degrees=(0, 2, 4)):
    root = piece.chords[bar % len(piece.chords)]
    notes = []
    for d in extra_degrees:
        n = scale_note(piece, root + d)
        if piece.raised_fifth and root % 7 == 4 and (root + d) % 7 == 6:
            n += 1
        notes.append(n)
    return notes


def motif(gen):
    """Two bars of melody as (beat, length, steps above the chord root)."""
    rhythms = [((0, 1.5), (1.5, 0.5), (2, 2)), ((0, 1), (1, 1), (2, 1.5), (3.5, 0.5)),
               ((0, 0.5), (0.5, 0.5), (1, 1), (2, 2)), ((0, 3), (3, 1)), ((0.5, 1.5), (2, 1), (3, 1))]
    notes, step = [], gen.choice([2, 4])
    for bar in range(2):
        for beat, length in rhythms[gen.integers(len(rhythms))]:
            strong = beat in (0, 2)
            step = gen.choice([0, 2, 4, 7]) if strong else step + gen.choice([-1, 1, 2, -2])
            notes.append((bar * BEATS_PER_BAR + beat, length, int(np.clip(step, -2, 9))))
    return notes


def melody_phrases(piece):
    """A, B, A', C over each eight bars: a tune that comes back, varied."""
    gen = dsp.rng(piece.name + "/melody")
    a, b, c = motif(gen), motif(gen), motif(gen)
    varied = [(beat, length, s + (1 if i == len(a) - 1 else 0)) for i, (beat, length, s) in enumerate(a)]
    return [a, b, varied, c]


def write_part(song, channel, piece, part, start_bar, phrases, gen):
    """Adds one pass of a part to the song, bars shifted by start_bar."""
    for bar in range(piece.bars):
        if not part.plays(bar):
            continue
        at = (start_bar + bar) * BEATS_PER_BAR
        shift = 12 * part.octave

        def human():
            return part.velocity + gen.integers(-6, 7)
        if part.kind == "pad":
            for n in chord_notes(piece, bar, (0, 2, 4, 7)):
                song.note(channel, at, BEATS_PER_BAR, n + shift, part.velocity)
        elif part.kind == "bass":
            root = chord_notes(piece, bar)[0]
            for k, (beat, length) in enumerate(part.rhythm):
                fifth = 7 if k % 4 == 3 else 0
                song.note(channel, at + beat, length, root + shift + fifth, human())
        elif part.kind == "arp":
            tones = chord_notes(piece, bar, (0, 2, 4, 7, 9))
            steps = int(BEATS_PER_BAR / part.step)
            for k in range(steps):
                n = tones[part.pattern[k % len(part.pattern)] % len(tones)]
                song.note(channel, at + k * part.step, part.step * 0.9, n + shift, human())
        elif part.kind == "stabs":
            for beat, length in part.rhythm:
                for n in chord_notes(piece, bar):
                    song.note(channel, at + beat, length, n + shift, human())
        elif part.kind == "melody":
            phrase = phrases[(bar // 2) % len(phrases)]
            root = piece.chords[bar % len(piece.chords)]
            for beat, length, s in phrase:
                if (bar % 2) * BEATS_PER_BAR <= beat < (bar % 2 + 1) * BEATS_PER_BAR:
                    n = scale_note(piece, root + s) + shift
                    song.note(channel, at + beat - (bar % 2) * BEATS_PER_BAR, length * 0.95, n, human())
        elif part.kind == "drums":
            fill = bar % 8 == 7
            for key, beat, velocity in part.rhythm:
                song.note(midi.DRUM_CHANNEL, at + beat, 0.25, key, velocity + gen.integers(-8, 9))
            if fill:
                for k, key in enumerate((MID_TOM, MID_TOM, LOW_TOM, LOW_TOM)):
                    song.note(midi.DRUM_CHANNEL, at + 3 + k * 0.25, 0.25, key, part.velocity)


def build_song(piece, passes):
    song = midi.Song(piece.bpm)
    phrases = melody_phrases(piece)
    channels = [c for c in range(16) if c != midi.DRUM_CHANNEL]
    for i, part in enumerate(piece.parts):
        channel = midi.DRUM_CHANNEL if part.kind == "drums" else channels[i]
        # A program change on the drum channel would change the kit.
        song.program(channel, 0 if part.kind == "drums" else part.program, part.volume, part.pan)
        for p in range(passes):
            # The same draws each pass, so the passes are identical.
            write_part(song, channel, piece, part, p * piece.bars, phrases, dsp.rng(f"{piece.name}/{i}"))
    # Something to play to, so the last pass renders to its end.
    song.controller(0, passes * piece.bars * BEATS_PER_BAR + 8, 1, 0)
    return song


def loop_samples(piece):
    seconds = piece.bars * BEATS_PER_BAR * 60 / piece.bpm
    n = seconds * dsp.RATE
    if abs(n - round(n)) > 1e-6:
        raise ValueError(f"{piece.name}: a loop of {seconds} s is not a whole number of samples")
    return int(round(n))


def render(piece):
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav = os.path.join(tmp, "piece.mid"), os.path.join(tmp, "piece.wav")
        build_song(piece, 3).save(mid)
        subprocess.run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "0", "-g", "0.5", "-r", str(dsp.RATE),
                        "-O", "float", "-T", "raw", "-F", wav, SOUND_FONT, mid], check=True,
                       stdout=subprocess.DEVNULL)
        audio = np.fromfile(wav, dtype=np.float32).astype(np.float64).reshape(-1, 2)
    n = loop_samples(piece)
    middle, last = audio[n:2 * n], audio[2 * n:3 * n]
    difference = dsp.rms_db(middle - last) - dsp.rms_db(middle)
    if difference > REPEAT_TOLERANCE_DB:
        raise ValueError(f"{piece.name}: passes differ by {difference:.1f} dB; the loop would not be seamless")
    return hall(piece, middle)


def hall(piece, x):
    """The room the music plays in. The synth's own reverb and chorus wander in
    time, so the passes would not repeat; this one is a fixed impulse response,
    convolved round the loop so the tail of the end sounds over the start."""
    gen = dsp.rng(piece.name + "/hall")
    t = dsp.time(HALL_S)
    bright = 0.5 ** (t / HALL_HALF_LIFE_S[0])
    dark = 0.5 ** (t / HALL_HALF_LIFE_S[1])
    predelay = dsp.samples(HALL_PREDELAY_S)
    ir = np.zeros((len(t), 2))
    for c in range(2):
        ir[:, c] = dsp.highpass(dsp.noise(gen, HALL_S), 2500) * bright + dsp.lowpass(dsp.noise(gen, HALL_S), 2500) * dark
    ir[:predelay] = 0
    ir /= np.sqrt(np.sum(ir ** 2, axis=0))
    n = len(x)
    spectrum = np.fft.rfft(x, axis=0) * np.fft.rfft(ir, n, axis=0)
    wet = np.fft.irfft(spectrum, n, axis=0)
    return x + piece.room * wet * (np.sqrt(np.mean(x ** 2)) / (np.sqrt(np.mean(wet ** 2)) + 1e-12))


def limit(x, peak_db):
    """Look-ahead peak limiting; the gain curve wraps, so the loop point stays smooth."""
    ceiling = 10 ** (peak_db / 20)
    level = np.max(np.abs(x), axis=1)
    gain = np.minimum(1.0, ceiling / (level + 1e-12))
    width = dsp.samples(LIMITER_WINDOW_S)
    gain = ndimage.minimum_filter1d(gain, 2 * width + 1, mode="wrap")
    gain = ndimage.uniform_filter1d(gain, 2 * width + 1, mode="wrap")
    return x * gain[:, None]


def master(piece, x):
    x = x * 10 ** ((MUSIC_LUFS - loudness.integrated(np.concatenate([x, x]), dsp.RATE)) / 20)
    x = limit(x, MUSIC_PEAK_DB - dsp.ENCODER_HEADROOM_DB)
    print(f"{piece.name}: {loudness.integrated(np.concatenate([x, x]), dsp.RATE):.1f} LUFS, "
          f"peak {20 * np.log10(np.max(np.abs(x))):.1f} dBFS")
    return x


def bars(*ranges):
    return tuple(ranges)


PIECES = [
    # The title screen: slow strings, a piano tune, a harp underneath.
    Piece("Menu", bpm=75, bars=24, key=38, chords=(0, 5, 2, 6, 0, 5, 3, 4), parts=[
        Part("pad", SLOW_STRINGS, volume=80, octave=1, velocity=60),
        Part("bass", CELLO, volume=80, pan=50, octave=0, velocity=70, rhythm=((0, 2), (2, 2))),
        Part("arp", HARP, volume=70, pan=84, octave=1, velocity=60, pattern=(0, 1, 2, 3, 2, 1, 4, 2),
             bars=bars((8, 24))),
        Part("melody", PIANO, volume=90, pan=60, octave=2, velocity=72, bars=bars((4, 20))),
        Part("pad", CHOIR, volume=60, octave=2, velocity=50, bars=bars((12, 20))),
        Part("drums", volume=70, velocity=50, rhythm=((KICK, 0, 60), (LOW_TOM, 2.5, 40)), bars=bars((8, 24))),
    ]),
    # The shelter: warm, unhurried, a little jazz.
    Piece("Hub", bpm=100, bars=40, key=45, chords=(0, 5, 2, 6, 3, 0, 4, 4), parts=[
        Part("stabs", E_PIANO, volume=75, pan=54, octave=1, velocity=58, rhythm=((0, 1.2), (1.5, 0.4), (3, 0.8))),
        Part("bass", FRETLESS, volume=90, octave=0, velocity=80,
             rhythm=((0, 1.4), (1.5, 0.5), (2, 1.0), (3.5, 0.5))),
        Part("drums", volume=70, velocity=55, rhythm=((KICK, 0, 70), (KICK, 2.5, 55), (SIDE_STICK, 1, 55),
                                                      (SIDE_STICK, 3, 60)) +
             tuple((HAT, k * 0.5, 40 + 10 * (k % 2 == 0)) for k in range(8))),
        Part("melody", VIBES, volume=85, pan=74, octave=2, velocity=70, bars=bars((8, 32))),
        # The last bars thin out to what the first ones hold, for the loop.
        Part("pad", STRINGS, volume=55, octave=1, velocity=50, bars=bars((16, 36))),
        Part("arp", CELESTA, volume=50, pan=90, octave=2, velocity=45, pattern=(0, 2, 1, 3), step=1,
             bars=bars((24, 36))),
    ]),
    # Moving through a level: sparse, watchful, a low pulse.
    Piece("Exploration", bpm=80, bars=32, key=40, chords=(0, 0, 5, 5, 3, 3, 4, 4), parts=[
        Part("pad", HALO_PAD, volume=75, octave=1, velocity=55),
        Part("bass", CONTRABASS, volume=85, octave=0, velocity=65, rhythm=((0, 4),)),
        Part("arp", CELESTA, volume=55, pan=40, octave=2, velocity=50, pattern=(0, 2, 4, 1, 3, 2, 4, 0),
             step=0.5, bars=bars((8, 16), (20, 32))),
        Part("drums", volume=75, velocity=60, rhythm=((LOW_TOM, 0, 70), (LOW_TOM, 0.5, 45), (LOW_TOM, 2, 60)),
             bars=bars((8, 32))),
        Part("pad", TREMOLO, volume=55, pan=80, octave=1, velocity=45, bars=bars((12, 32))),
        Part("melody", FLUTE, volume=80, pan=70, octave=2, velocity=65, bars=bars((16, 28))),
    ]),
    # A fight: driving bass, full drums, brass hits, a horn tune.
    Piece("Combat", bpm=150, bars=48, key=36, chords=(0, 0, 5, 5, 6, 6, 4, 4), parts=[
        Part("bass", SYNTH_BASS, volume=95, octave=0, velocity=90,
             rhythm=tuple((k * 0.5, 0.4) for k in range(8))),
        Part("drums", volume=95, velocity=90, rhythm=((KICK, 0, 110), (KICK, 1.5, 90), (KICK, 2.5, 100),
                                                      (SNARE, 1, 105), (SNARE, 3, 110)) +
             tuple((HAT, k * 0.5, 60 + 20 * (k % 2 == 0)) for k in range(8)), bars=bars((0, 48))),
        Part("arp", STRINGS, volume=75, pan=44, octave=1, velocity=80, pattern=(0, 1, 2, 1), step=0.5,
             bars=bars((8, 48))),
        Part("stabs", BRASS, volume=80, pan=84, octave=1, velocity=95, rhythm=((0, 0.4), (1.5, 0.4), (3, 0.6)),
             bars=bars((8, 16), (24, 48))),
        Part("melody", HORN, volume=95, pan=64, octave=2, velocity=95, bars=bars((16, 40))),
        Part("drums", volume=85, velocity=100, rhythm=((CRASH, 0, 90),), bars=bars((0, 1), (16, 17), (32, 33))),
        Part("bass", TIMPANI, volume=75, octave=0, velocity=80, rhythm=((0, 1), (2, 1)), bars=bars((40, 48))),
    ]),
]


def main(root, names=None):
    for piece in PIECES:
        if names and piece.name not in names:
            continue
        dsp.write_ogg(root, f"Music/{piece.name}", master(piece, render(piece)), quality=MUSIC_QUALITY)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".", sys.argv[2:])
