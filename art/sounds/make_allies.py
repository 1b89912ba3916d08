"""The friendly marksman's shot: a heavy rifle heard from some way off, with a
sharp crack and a long echo rolling back from the buildings.

    /usr/bin/python3 art/sounds/make_allies.py <repo root>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
from make_weapons import Gun, shot  # noqa: E402

MARKSMAN_RIFLE = Gun(crack_hz=3400, crack_ms=8, crack_level=1.3, thump=(120, 38), thump_s=0.14,
                     body_lowpass=1500, body_half_life=0.05, drive=4.0, tail_s=1.8, tail_half_life=0.45,
                     tail_lowpass=2200, tail_level=0.85)


def main(root):
    dsp.write_ogg(root, "Sounds/Allies/SniperShot", shot("SniperShot", MARKSMAN_RIFLE, 0))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
