"""Footsteps, bullet hits and melee sounds.

    /usr/bin/python3 art/sounds/make_impacts.py <repo root>

Steps come on three grounds (concrete, metal grating, gravel), four takes
each, for the crew and a heavier set for the enemies. The game scales a step
down with speed (about 0.2 of full at a run), so steps are written near full
level and the code makes them quiet.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
import foley  # noqa: E402

STEP_PEAK_DB = -3.0
HIT_PEAK_DB = -2.0
MELEE_PEAK_DB = -2.5
STEP_TAKES = 4
HIT_TAKES = 3


def concrete_step(gen, weight):
    heel = foley.thud(gen, 0.12, 900 / weight, 0.012 * weight, (140 / weight, 70 / weight))
    toe = foley.thud(gen, 0.1, 1400, 0.008, (180, 110))
    scuff = foley.scrape(gen, 0.07, 1500, 6000, attack=0.005)
    return dsp.place(0.3, [(0, heel), (0.045 * weight, 0.5 * toe), (0.01, 0.12 * scuff)])


def metal_step(gen, weight):
    ring = foley.metal(gen, 0.45, gen.uniform(380, 460) / weight, 0.09, q=150)
    rattle = foley.metal(gen, 0.3, gen.uniform(900, 1100), 0.05, q=90)
    heel = foley.thud(gen, 0.1, 800, 0.01 * weight, (120, 60))
    return dsp.place(0.45, [(0, heel), (0, 0.5 * ring), (0.04 * weight, 0.25 * rattle)])


def gravel_step(gen, weight):
    crunch = foley.grit(gen, 0.16 * weight, int(70 * weight), 1200, 7000)
    crunch /= np.max(np.abs(crunch)) + 1e-12
    heel = foley.thud(gen, 0.12, 600, 0.012 * weight, (100, 55))
    return dsp.place(0.35, [(0, 0.6 * heel), (0.005, 0.8 * crunch)])


GROUNDS = {"Concrete": concrete_step, "Metal": metal_step, "Gravel": gravel_step}


def flesh_hit(gen):
    smack = foley.thud(gen, 0.15, 700, 0.018, (110, 60))
    wet = dsp.lowpass(dsp.noise(gen, 0.12), 2500) * dsp.decay(0.12, 0.02, attack=0.002)
    wet *= 1 + 0.8 * np.sin(2 * np.pi * gen.uniform(30, 60) * dsp.time(0.12))
    snap = foley.click(gen, 0.01, 1800, q=4)
    return dsp.place(0.3, [(0, smack), (0.003, 0.5 * wet / (np.max(np.abs(wet)) + 1e-12)), (0, 0.3 * snap)])


def metal_hit(gen):
    ping = foley.metal(gen, 0.7, gen.uniform(900, 1400), 0.15, q=250)
    crack = dsp.highpass(dsp.noise(gen, 0.01), 3000) * dsp.decay(0.01, 0.002)
    whine = dsp.sweep_sine(0.25, gen.uniform(3000, 4200), 1800, curve=2) * dsp.decay(0.25, 0.05)
    return dsp.place(0.7, [(0, crack), (0, 0.8 * ping), (0.02, 0.15 * whine)])


def concrete_hit(gen):
    crack = dsp.bandpass(dsp.noise(gen, 0.03), 1500, 9000) * dsp.decay(0.03, 0.004)
    chunk = foley.thud(gen, 0.1, 1800, 0.01, (240, 140))
    debris = foley.grit(gen, 0.35, 40, 2000, 8000)
    debris /= np.max(np.abs(debris)) + 1e-12
    return dsp.place(0.5, [(0, crack), (0, 0.6 * chunk), (0.02, 0.35 * debris)])


SURFACES = {"Flesh": flesh_hit, "Metal": metal_hit, "Concrete": concrete_hit}


def knife_swing(gen):
    return foley.whoosh(gen, gen.uniform(0.22, 0.3), 800, 6000)


def knife_stab(gen):
    return dsp.place(0.4, [(0, 0.5 * knife_swing(gen)), (0.16, flesh_hit(gen))])


def punch(gen):
    return dsp.place(0.35, [(0, 0.4 * foley.whoosh(gen, 0.12, 400, 2500)), (0.09, flesh_hit(gen))])


def heavy_swing(gen):
    return foley.whoosh(gen, gen.uniform(0.4, 0.5), 200, 2000)


def heavy_impact(gen):
    slam = foley.thud(gen, 0.35, 500, 0.05, (80, 35))
    return dsp.place(0.5, [(0, dsp.saturate(slam, 2.0)), (0.005, 0.6 * flesh_hit(gen))])


def write_set(root, path, make, count, peak_db, name=None):
    for take in range(count):
        gen = dsp.rng(f"{name or path}/{take}")
        dsp.write_ogg(root, f"{path}{take}", dsp.finish(make(gen), peak_db))


def main(root):
    for ground, step in GROUNDS.items():
        write_set(root, f"Sounds/Steps/{ground}", lambda g: step(g, 1.0), STEP_TAKES, STEP_PEAK_DB)
        write_set(root, f"Sounds/Enemies/Steps/Heavy{ground}", lambda g: step(g, 1.5), STEP_TAKES, STEP_PEAK_DB)
    # The gunmen's own steps, on the ground most of their rooms have.
    write_set(root, "Sounds/Enemies/Steps/Step", lambda g: concrete_step(g, 1.1), 2, STEP_PEAK_DB)
    for surface, hit in SURFACES.items():
        write_set(root, f"Sounds/Hits/{surface}", hit, HIT_TAKES, HIT_PEAK_DB)
    write_set(root, "Sounds/Melee/KnifeSwing", knife_swing, 3, MELEE_PEAK_DB)
    write_set(root, "Sounds/Melee/KnifeStab", knife_stab, 3, MELEE_PEAK_DB)
    write_set(root, "Sounds/Melee/Punch", punch, 3, MELEE_PEAK_DB)
    write_set(root, "Sounds/Enemies/Melee/HeavySwing", heavy_swing, 3, MELEE_PEAK_DB)
    write_set(root, "Sounds/Enemies/Melee/HeavyImpact", heavy_impact, 2, MELEE_PEAK_DB)
    # The names the gunman templates use: one swing and one impact.
    dsp.write_ogg(root, "Sounds/Enemies/Melee/Swing", dsp.finish(heavy_swing(dsp.rng("Swing")), MELEE_PEAK_DB))
    dsp.write_ogg(root, "Sounds/Enemies/Melee/Impact", dsp.finish(punch(dsp.rng("Impact")), MELEE_PEAK_DB))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
