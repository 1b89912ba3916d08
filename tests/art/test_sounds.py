"""Checks of the committed sounds and music by measurement: length, level,
channels and loop seams, read through sox. Skipped when sox is missing."""
import array
import glob
import os
import re
import shutil
import subprocess
import unittest

RESOURCES = "resources"
# Effects and voices must leave this much headroom; music may go a little nearer.
EFFECT_PEAK_CEILING_DB = -1.0
MUSIC_PEAK_CEILING_DB = -0.5
SILENCE_RMS_DB = -45.0
# Longest allowed effect by folder prefix; the first match wins.
MAX_LENGTH_S = [
    ("Sounds/Vantars/CharVoices/", 1.5),
    ("Sounds/Enemies/Voices/", 1.5),
    ("Sounds/Steps/", 0.6),
    ("Sounds/Enemies/Steps/", 0.8),
    ("Sounds/Ui/", 1.0),
    ("Sounds/Explosions/", 6.0),
    ("Sounds/", 4.0),
]
MUSIC_LENGTH_S = (60.0, 120.0)
# A loop's last and first seconds may differ in level by this much. The windows
# span about a bar, since a piece's own level moves a dB or two from chord to
# chord and a first beat is louder than a last one; a cut tail or a band that
# drops out at the seam differs by far more.
LOOP_LEVEL_DB = 4.0
LOOP_WINDOW_S = 2.0
# The jump across the seam, against the largest step between neighbouring
# samples near it: a click is a jump far larger than the music makes itself.
SEAM_SAMPLES = 2000
SEAM_JUMP_FACTOR = 1.5
VOICE_SETS = ("WAIT", "RELOAD", "HURT", "DEATH", "HEAL", "ACTION", "CLOSED")
CREW_IDS = range(5)
HEARTBEAT_PERIOD_S = (0.5, 1.2)
GAME_SIZE_LIMIT_MB = 60


def sox(*args):
    return subprocess.run(["sox", *args], check=True, capture_output=True, text=True)


def info(path):
    out = subprocess.run(["soxi", path], check=True, capture_output=True, text=True).stdout
    channels = int(re.search(r"Channels\s*:\s*(\d+)", out).group(1))
    rate = int(re.search(r"Sample Rate\s*:\s*(\d+)", out).group(1))
    samples = int(re.search(r"=\s*(\d+)\s+samples", out).group(1))
    return channels, rate, samples / rate


def levels(path, *effects):
    """Peak and RMS in dBFS over all channels, after the given sox effects."""
    err = sox(path, "-n", *effects, "stats").stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", err).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", err).group(1))
    return peak, rms


def mono_samples(path, *effects):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-", *effects],
                         check=True, capture_output=True).stdout
    return array.array("h", raw)


def resource(path):
    return os.path.relpath(path, RESOURCES)[:-len(".ogg")]


def seam_jump(path, length_s):
    """The step from the loop's last sample to its first, and the largest
    step between neighbours in the samples on either side."""
    head = mono_samples(path, "trim", "0", f"{SEAM_SAMPLES}s")
    tail = mono_samples(path, "trim", f"{int(length_s * 44100) - SEAM_SAMPLES}s")
    around = list(tail) + list(head)
    steps = [abs(b - a) for a, b in zip(around, around[1:])]
    return abs(head[0] - tail[-1]), max(steps[:len(tail) - 1] + steps[len(tail):])


@unittest.skipUnless(shutil.which("sox") and shutil.which("soxi"), "sox is not installed: sound checks skipped")
class CommittedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.effects = sorted(glob.glob(f"{RESOURCES}/Sounds/**/*.ogg", recursive=True))
        cls.music = sorted(glob.glob(f"{RESOURCES}/Music/*.ogg"))

    def test_effects_are_mono_short_heard_and_unclipped(self):
        self.assertTrue(self.effects, "no sounds under resources/Sounds")
        for path in self.effects:
            name = resource(path)
            with self.subTest(sound=name):
                channels, _, length = info(path)
                peak, rms = levels(path)
                limit = next(s for prefix, s in MAX_LENGTH_S if name.startswith(prefix))
                self.assertEqual(channels, 1)
                self.assertLess(length, limit)
                self.assertLess(peak, EFFECT_PEAK_CEILING_DB)
                self.assertGreater(rms, SILENCE_RMS_DB)

    def test_music_is_stereo_long_and_unclipped(self):
        self.assertTrue(self.music, "no music under resources/Music")
        for path in self.music:
            with self.subTest(music=resource(path)):
                channels, _, length = info(path)
                peak, rms = levels(path)
                self.assertEqual(channels, 2)
                self.assertTrue(MUSIC_LENGTH_S[0] <= length <= MUSIC_LENGTH_S[1], length)
                self.assertLess(peak, MUSIC_PEAK_CEILING_DB)
                self.assertGreater(rms, SILENCE_RMS_DB)

    def test_music_loops_without_a_step_in_level_or_a_click(self):
        for path in self.music:
            with self.subTest(music=resource(path)):
                _, _, length = info(path)
                _, first = levels(path, "trim", "0", str(LOOP_WINDOW_S))
                _, last = levels(path, "trim", str(length - LOOP_WINDOW_S))
                self.assertLess(abs(first - last), LOOP_LEVEL_DB)
                jump, largest_step = seam_jump(path, length)
                self.assertLessEqual(jump, SEAM_JUMP_FACTOR * largest_step + 1)

    def test_the_sounds_the_code_loads_by_path_exist(self):
        for n in CREW_IDS:
            for voice_set in VOICE_SETS:
                with self.subTest(member=n, set=voice_set):
                    folder = f"{RESOURCES}/Sounds/Vantars/CharVoices/{n}/{voice_set}"
                    self.assertTrue(glob.glob(f"{folder}/*.ogg"), folder)
        for fixed in ("Sounds/Player/OneHeartBeat", "Sounds/Player/HeartBeatEnd",
                      "Sounds/Assault/Noises/SteelDoorClose"):
            self.assertTrue(os.path.exists(f"{RESOURCES}/{fixed}.ogg"), fixed)

    def test_every_sound_named_in_scene_data_exists(self):
        named = re.compile(r"\b((?:Sounds|Music)/[A-Za-z0-9_/]+)")
        for data in glob.glob(f"{RESOURCES}/**/*.yaml", recursive=True):
            with open(data, encoding="utf-8") as f:
                for path in named.findall(f.read()):
                    with self.subTest(data=data, sound=path):
                        self.assertTrue(glob.glob(f"{RESOURCES}/{path}.*"), f"{data} names {path}")

    def test_the_heartbeat_is_one_beat_long(self):
        # Its length is the beat period: the code waits that long between beats.
        _, _, length = info(f"{RESOURCES}/Sounds/Player/OneHeartBeat.ogg")
        self.assertTrue(HEARTBEAT_PERIOD_S[0] <= length <= HEARTBEAT_PERIOD_S[1], length)

    def test_the_game_fits_its_size_budget(self):
        total = sum(os.path.getsize(p) for p in glob.glob(f"{RESOURCES}/**/*", recursive=True) if os.path.isfile(p))
        self.assertLess(total / 2 ** 20, GAME_SIZE_LIMIT_MB)


if __name__ == "__main__":
    unittest.main()
