"""Explosions, doors, traps and the crew's own sounds: heartbeat, healing and
pick-ups.

    /usr/bin/python3 art/sounds/make_world.py <repo root>
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
import foley  # noqa: E402

BLAST_PEAK_DB = -1.5
DOOR_PEAK_DB = -3.0
PLAYER_PEAK_DB = -3.0
# Resting-to-anxious pulse: the beat file's length is the time between beats.
HEARTBEAT_PERIOD_S = 0.8


def explosion(gen, size):
    length = 1.6 + 1.4 * size
    crack = dsp.highpass(dsp.noise(gen, 0.02), 1500) * dsp.decay(0.02, 0.003)
    boom = dsp.sweep_sine(0.8 * size, 70, 28, curve=4) * dsp.decay(0.8 * size, 0.18 * size, attack=0.003)
    blast = dsp.lowpass(dsp.noise(gen, length), 300 + 300 * size) * dsp.decay(length, 0.25 * size, attack=0.004)
    blast /= np.max(np.abs(blast)) + 1e-12
    roar = dsp.bandpass(dsp.noise(gen, length), 200, 3000) * dsp.decay(length, 0.12 * size, attack=0.01)
    roar /= np.max(np.abs(roar)) + 1e-12
    debris = foley.grit(gen, length * 0.7, int(90 * size), 1500, 7000)
    debris /= np.max(np.abs(debris)) + 1e-12
    core = dsp.saturate(dsp.place(length, [(0, 1.1 * boom), (0, blast), (0, 0.5 * roar)]), 3.0)
    dry = dsp.place(length, [(0, crack), (0, core), (0.08, 0.2 * debris)])
    return dsp.room(gen, dry, length * 0.8, 0.35 * size, 2500, wet=0.6)


def hinge(gen, seconds, f0, f1):
    """A dry hinge or runner: a scraping tone gliding in pitch, rough in level."""
    t = dsp.time(seconds)
    f = f0 + (f1 - f0) * (t / seconds) + 20 * np.sin(2 * np.pi * 3 * t)
    saw = 2 * ((np.cumsum(f) / dsp.RATE) % 1) - 1
    rough = dsp.lowpass(np.abs(dsp.noise(gen, seconds)), 40)
    env = np.sin(np.pi * t / seconds) * rough / (np.max(rough) + 1e-12)
    return dsp.bandpass(saw, 600, 5000) * env


def door_open(gen):
    return dsp.place(1.1, [(0, 0.8 * foley.click(gen, 0.05, 1600, q=6)),
                           (0.05, 0.35 * hinge(gen, 0.8, 700, 950)),
                           (0.1, 0.3 * foley.scrape(gen, 0.8, 200, 1500))])


def door_close(gen):
    slam = foley.thud(gen, 0.3, 600, 0.04, (90, 45))
    ring = foley.metal(gen, 0.8, 210, 0.12, q=50)
    return dsp.room(gen, dsp.place(1.0, [(0, 0.3 * foley.scrape(gen, 0.3, 200, 1500)),
                                         (0.28, slam), (0.28, 0.4 * ring),
                                         (0.3, 0.5 * foley.click(gen, 0.05, 2400))]), 0.6, 0.15, wet=0.4)


def door_closing(gen):
    return dsp.place(0.7, [(0, 0.4 * hinge(gen, 0.6, 950, 650)), (0, 0.25 * foley.scrape(gen, 0.6, 200, 1500))])


def door_locked(gen):
    rattles = [(0.13 * k + gen.uniform(0, 0.02), foley.handling(gen, "release")) for k in range(3)]
    knock = [(0.13 * k, 0.5 * foley.thud(gen, 0.1, 700, 0.012, (150, 90))) for k in range(3)]
    return dsp.place(0.6, rattles + knock)


def big_door(gen, opening):
    """A sector door: a latch, a motor that runs for the travel, a stop."""
    run = 1.8
    t = dsp.time(run)
    hum_hz = 55 * (1 + 0.08 * (t / run if opening else 1 - t / run))
    motor = np.sin(2 * np.pi * np.cumsum(hum_hz) / dsp.RATE) + 0.5 * np.sin(4 * np.pi * np.cumsum(hum_hz) / dsp.RATE)
    motor *= np.clip(t / 0.2, 0, 1) * np.clip((run - t) / 0.2, 0, 1)
    grind = foley.scrape(gen, run, 150, 1200, attack=0.2)
    hiss = dsp.bandpass(dsp.noise(gen, 0.5), 2000, 9000) * dsp.decay(0.5, 0.12, attack=0.01)
    stop = foley.thud(gen, 0.4, 400, 0.06, (70, 35))
    dry = dsp.place(2.6, [(0, 0.5 * hiss), (0.05, 0.6 * foley.click(gen, 0.06, 1100, q=5)),
                          (0.1, 0.45 * motor), (0.1, 0.35 * grind), (0.1 + run, stop),
                          (0.1 + run, 0.3 * foley.metal(gen, 0.6, 160, 0.1, q=40))])
    return dsp.room(gen, dry, 0.9, 0.25, wet=0.45)


def cell_door(gen, opening):
    roll = foley.scrape(gen, 0.7, 300, 3000, attack=0.05) * (1 + 0.5 * foley.grit(gen, 0.7, 60, 300, 3000))
    clank = foley.metal(gen, 0.7, 320 if opening else 280, 0.1, q=60)
    return dsp.room(gen, dsp.place(1.2, [(0, 0.5 * roll), (0.68, clank), (0.68, 0.6 * foley.thud(gen, 0.2, 700, 0.02))]),
                    0.6, 0.15, wet=0.4)


def steel_door_close(gen):
    """The cell block slamming shut at an ambush: heavy, long, in a big room."""
    slam = dsp.saturate(foley.thud(gen, 0.5, 500, 0.07, (70, 30)), 2.5)
    ring = foley.metal(gen, 1.5, 140, 0.3, q=70)
    bolt = foley.handling(gen, "bolt")
    return dsp.room(gen, dsp.place(2.2, [(0, slam), (0, 0.5 * ring), (0.35, 0.6 * bolt)]), 1.6, 0.4, 3000, wet=0.7)


def trap_snap(gen):
    spring = foley.metal(gen, 0.5, 700, 0.05, q=30)
    jaws = foley.click(gen, 0.08, 1300, q=5)
    return dsp.place(0.7, [(0, 0.4 * foley.scrape(gen, 0.06, 2000, 7000, attack=0.002)), (0.05, jaws),
                           (0.05, 0.6 * spring), (0.05, 0.8 * foley.thud(gen, 0.2, 600, 0.02))])


def heartbeat(gen, period):
    lub = foley.thud(gen, 0.22, 150, 0.045, (62, 38))
    dub = foley.thud(gen, 0.2, 170, 0.035, (70, 44))
    beat = dsp.place(period, [(0.01, lub), (0.29, 0.7 * dub)])
    return dsp.lowpass(beat, 400)


def heartbeat_end(gen):
    """The last slow beat and a breath out: the danger has passed."""
    beat = heartbeat(gen, 1.1)
    breath = dsp.bandpass(dsp.noise(gen, 1.0), 400, 3000)
    t = dsp.time(1.0)
    breath *= np.sin(np.pi * t) ** 2
    breath /= np.max(np.abs(breath)) + 1e-12
    return dsp.place(2.0, [(0, beat), (0.75, 0.22 * breath)])


def heal(gen):
    cap = foley.click(gen, 0.04, 2600)
    hiss = dsp.bandpass(dsp.noise(gen, 0.45), 3000, 10000) * dsp.decay(0.45, 0.12, attack=0.02)
    return dsp.place(0.8, [(0, 0.7 * cap), (0.15, 0.6 * foley.click(gen, 0.05, 1800, q=6)), (0.17, 0.5 * hiss)])


def ammo_pick(gen):
    rattle = foley.grit(gen, 0.25, 25, 2500, 9000)
    rattle /= np.max(np.abs(rattle)) + 1e-12
    return dsp.place(0.5, [(0, 0.6 * rattle), (0.02, 0.5 * foley.metal(gen, 0.3, 2300, 0.04)),
                           (0.18, 0.5 * foley.thud(gen, 0.1, 1200, 0.012, (220, 130)))])


def weapon_pick(gen):
    return dsp.place(0.6, [(0, 0.4 * foley.scrape(gen, 0.15, 600, 3000)), (0.12, foley.handling(gen, "slide"))])


def grenade_pick(gen):
    return dsp.place(0.4, [(0, 0.5 * foley.scrape(gen, 0.1, 800, 3000)),
                           (0.08, 0.7 * foley.metal(gen, 0.25, 1700, 0.03, q=30))])


def bounce(gen):
    return dsp.place(0.4, [(0, 0.7 * foley.metal(gen, 0.3, 900, 0.04, q=25)),
                           (0, 0.6 * foley.thud(gen, 0.1, 1000, 0.01, (200, 120)))])


def box_break(gen):
    crack = foley.grit(gen, 0.4, 50, 300, 5000)
    crack /= np.max(np.abs(crack)) + 1e-12
    return dsp.place(0.8, [(0, foley.thud(gen, 0.3, 700, 0.03, (120, 60))), (0, 0.8 * crack),
                           (0.05, 0.4 * foley.metal(gen, 0.5, 480, 0.08))])


EFFECTS = {
    "Sounds/Explosions/Grenade0": (lambda g: explosion(g, 1.0), BLAST_PEAK_DB),
    "Sounds/Explosions/Grenade1": (lambda g: explosion(g, 1.0), BLAST_PEAK_DB),
    "Sounds/Explosions/Launcher": (lambda g: explosion(g, 0.8), BLAST_PEAK_DB),
    "Sounds/Explosions/Big": (lambda g: explosion(g, 1.4), BLAST_PEAK_DB),
    "Sounds/Explosions/GrenadeBounce": (bounce, PLAYER_PEAK_DB),
    "Sounds/Doors/Open": (door_open, DOOR_PEAK_DB),
    "Sounds/Doors/Close": (door_close, DOOR_PEAK_DB),
    "Sounds/Doors/Closing": (door_closing, DOOR_PEAK_DB),
    "Sounds/Doors/Locked": (door_locked, DOOR_PEAK_DB),
    "Sounds/Doors/BigDoorOpen": (lambda g: big_door(g, True), DOOR_PEAK_DB),
    "Sounds/Doors/BigDoorClose": (lambda g: big_door(g, False), DOOR_PEAK_DB),
    "Sounds/Doors/CellDoorOpen": (lambda g: cell_door(g, True), DOOR_PEAK_DB),
    "Sounds/Doors/CellDoorClose": (lambda g: cell_door(g, False), DOOR_PEAK_DB),
    "Sounds/Assault/Noises/SteelDoorClose": (steel_door_close, DOOR_PEAK_DB),
    "Sounds/Traps/Snap": (trap_snap, DOOR_PEAK_DB),
    "Sounds/Traps/BoxBreak": (box_break, DOOR_PEAK_DB),
    "Sounds/Player/OneHeartBeat": (lambda g: heartbeat(g, HEARTBEAT_PERIOD_S), PLAYER_PEAK_DB),
    "Sounds/Player/HeartBeatEnd": (heartbeat_end, PLAYER_PEAK_DB),
    "Sounds/Player/Heal": (heal, PLAYER_PEAK_DB),
    "Sounds/Player/AmmoPick": (ammo_pick, PLAYER_PEAK_DB),
    "Sounds/Player/WeaponPick": (weapon_pick, PLAYER_PEAK_DB),
    "Sounds/Player/GrenadePick": (grenade_pick, PLAYER_PEAK_DB),
}

# The beat's length is its period, so it keeps its silent end.
KEEP_LENGTH = {"Sounds/Player/OneHeartBeat"}


def main(root):
    for path, (make, peak_db) in EFFECTS.items():
        x = make(dsp.rng(path))
        if path in KEEP_LENGTH:
            x = dsp.peak_normalise(dsp.fade_edges(x), peak_db - dsp.ENCODER_HEADROOM_DB)
        else:
            x = dsp.finish(x, peak_db)
        dsp.write_ogg(root, path, x)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
