"""The nail gunner's bottles and the bosses' gun.

    /usr/bin/python3 art/sounds/make_bosses.py <repo root>

Enemies/Loads/Clank0..2   a bullet on a gas bottle: a hollow steel ring over a knock
Enemies/Loads/Burst       a bottle bursting: a hard bang, a roar of escaping gas, rattle
Enemies/Guns/BossCannonShot (+1, 2)  the masked boss's heavy gun, deeper than the rifles
Enemies/Guns/BossCannonReload        drum out, drum in, the bolt
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
import foley  # noqa: E402
import make_weapons as guns  # noqa: E402

CLANK_PEAK_DB = -3.0
BURST_PEAK_DB = -1.5
CLANKS = 3
BOTTLE_RING_HZ = 520      # the bottle's lowest mode: a big hollow cylinder
BOSS_GUN = guns.Gun(crack_hz=1800, crack_ms=8, crack_level=1.1, thump=(110, 36), thump_s=0.14, body_lowpass=1300,
                    body_half_life=0.05, drive=4.0, tail_s=1.1, tail_half_life=0.25, tail_lowpass=2600,
                    tail_level=0.75)
BOSS_RELOAD = [(0.1, "release"), (0.35, "mag_out"), (1.0, "mag_in"), (1.45, "close"), (1.8, "bolt")]


def clank(take):
    gen = dsp.rng(f"Loads/Clank{take}")
    base = BOTTLE_RING_HZ * gen.uniform(0.94, 1.06)
    ring = foley.metal(gen, 0.9, base, 0.16, q=90.0, partials=(1.0, 2.76, 5.40, 8.93))
    knock = foley.thud(gen, 0.25, 900, 0.03, pitch=(240, 120))
    spark = foley.click(gen, 0.02, gen.uniform(4000, 6000))
    dry = dsp.place(1.0, [(0, 0.6 * spark), (0.0005, 0.8 * knock), (0.001, ring)])
    return dsp.finish(dsp.room(gen, dry, 0.4, 0.08, wet=0.3), CLANK_PEAK_DB)


def burst():
    gen = dsp.rng("Loads/Burst")
    bang = foley.thud(gen, 0.6, 500, 0.08, pitch=(90, 30))
    crack = dsp.highpass(dsp.noise(gen, 0.03), 1500, order=4) * dsp.decay(0.03, 0.005)
    t = dsp.time(1.8)
    gas = dsp.bandpass(dsp.noise(gen, 1.8), 600, 7000) * dsp.decay(1.8, 0.45, attack=0.02)
    gas *= 1 + 0.25 * np.sin(2 * np.pi * 13 * t)      # the jet flutters as the bottle spins
    gas *= np.cos(0.5 * np.pi * t / t[-1]) ** 2        # and dies away rather than stopping
    rattle = foley.grit(gen, 1.0, 60, 1200, 6000)
    ring = foley.metal(gen, 1.2, BOTTLE_RING_HZ * 0.8, 0.3, q=70.0)
    dry = dsp.place(2.2, [(0, crack), (0.002, dsp.saturate(bang, 3.0)), (0.01, 0.55 * gas / np.max(np.abs(gas))),
                          (0.05, 0.3 * rattle / (np.max(np.abs(rattle)) + 1e-12)), (0.02, 0.25 * ring)])
    return dsp.finish(dsp.room(gen, dry, 1.0, 0.22, 3000, wet=0.5), BURST_PEAK_DB)


def main(root):
    for take in range(CLANKS):
        dsp.write_ogg(root, f"Sounds/Enemies/Loads/Clank{take}", clank(take))
    dsp.write_ogg(root, "Sounds/Enemies/Loads/Burst", burst())
    guns.takes(root, "Sounds/Enemies/Guns", "BossCannonShot", BOSS_GUN)
    path = "Sounds/Enemies/Guns/BossCannonReload"
    dsp.write_ogg(root, path, guns.reload(path, BOSS_RELOAD))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
