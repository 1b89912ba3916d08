"""The melee family's own sounds: the raider's pipe, the giant's heavy
swings and fists, and the blast of one of its tanks.

    /usr/bin/python3 art/sounds/make_melee.py <repo root>

A pipe swing is a short thin whoosh; its hit a flesh hit under a dull ring of
the pipe. The giant's swing is lower and longer than the brutes', its fist a
deep slam. A tank going is a gas burst: a hiss torn open into a blast, with a
metal ring of the shell as it splits.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
sys.path.insert(0, os.path.dirname(__file__))
import dsp  # noqa: E402
import foley  # noqa: E402
import make_impacts  # noqa: E402
import make_world  # noqa: E402

MELEE_PEAK_DB = make_impacts.MELEE_PEAK_DB
BLAST_PEAK_DB = make_world.BLAST_PEAK_DB


def pipe_swing(gen):
    return foley.whoosh(gen, gen.uniform(0.26, 0.32), 500, 4500)


def pipe_hit(gen):
    ring = foley.metal(gen, 0.5, gen.uniform(620, 760), 0.06, q=70)
    return dsp.place(0.5, [(0, make_impacts.flesh_hit(gen)), (0, 0.35 * ring)])


def giant_swing(gen):
    return foley.whoosh(gen, gen.uniform(0.6, 0.7), 120, 1400)


def giant_fist(gen):
    slam = foley.thud(gen, 0.5, 380, 0.08, (60, 28))
    return dsp.place(0.6, [(0, dsp.saturate(slam, 2.5)), (0.004, 0.7 * make_impacts.flesh_hit(gen))])


def tank_blast(gen):
    hiss = dsp.bandpass(dsp.noise(gen, 0.25), 2500, 9000) * dsp.decay(0.25, 0.2, attack=0.05)
    ring = foley.metal(gen, 1.2, gen.uniform(240, 300), 0.25, q=40)
    blast = make_world.explosion(gen, 1.0)
    length = 0.18 + len(blast) / dsp.RATE
    return dsp.place(length, [(0, 0.35 * hiss), (0.18, blast), (0.18, 0.3 * ring)])


def write_set(root, path, make, count, peak_db):
    for take in range(count):
        gen = dsp.rng(f"{path}/{take}")
        dsp.write_ogg(root, f"{path}{take}", dsp.finish(make(gen), peak_db))


def main(root):
    dsp.write_ogg(root, "Sounds/Enemies/Melee/PipeSwing", dsp.finish(pipe_swing(dsp.rng("PipeSwing")), MELEE_PEAK_DB))
    write_set(root, "Sounds/Enemies/Melee/PipeHit", pipe_hit, 2, MELEE_PEAK_DB)
    write_set(root, "Sounds/Enemies/Melee/GiantSwing", giant_swing, 2, MELEE_PEAK_DB)
    write_set(root, "Sounds/Enemies/Melee/GiantFist", giant_fist, 2, MELEE_PEAK_DB)
    dsp.write_ogg(root, "Sounds/Enemies/Giant/TankBlast", dsp.finish(tank_blast(dsp.rng("TankBlast")), BLAST_PEAK_DB))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
