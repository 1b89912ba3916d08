"""Gunshots and reloads for the crew's guns and the enemies' guns.

    /usr/bin/python3 art/sounds/make_weapons.py <repo root>

A shot is three layers: a transient (the crack and the action's click), a
body (a falling thump and a burst of low noise, softly driven) and a tail (the
report in the room). Each gun has several takes that differ a little in pitch,
decay and grain. The bare name (Shot, RifleShot) is the take a template names;
the numbered ones are spares for variety.
"""
import os
import sys
from dataclasses import dataclass

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dsp  # noqa: E402
import foley  # noqa: E402

SHOT_PEAK_DB = -1.5
RELOAD_PEAK_DB = -4.0


@dataclass(frozen=True)
class Gun:
    crack_hz: float = 2500       # high-pass of the crack: higher is thinner
    crack_ms: float = 6
    crack_level: float = 1.0
    thump: tuple = (160, 55)     # start and end pitch of the body thump, Hz
    thump_s: float = 0.09
    body_lowpass: float = 1800   # colour of the noise burst
    body_half_life: float = 0.03
    body_level: float = 1.0
    drive: float = 2.5
    tail_s: float = 0.5
    tail_half_life: float = 0.12
    tail_lowpass: float = 3500
    tail_level: float = 0.5
    zap: float = 0.0             # the storm rifle's coil discharge
    hiss: float = 0.0            # the nail gun's air
    pop: float = 0.0             # the launcher's tube pop


CREW_GUNS = {
    "RivetPistol": Gun(crack_hz=3000, thump=(190, 70), thump_s=0.07, body_lowpass=2200, tail_s=0.45),
    "SlugPistol": Gun(crack_hz=2200, thump=(150, 50), thump_s=0.1, body_lowpass=1600, body_half_life=0.04,
                      drive=3.5, tail_s=0.6, tail_level=0.6),
    "ScrapSmg": Gun(crack_hz=3500, crack_ms=4, thump=(210, 80), thump_s=0.05, body_lowpass=2600,
                    body_half_life=0.02, tail_s=0.3, tail_half_life=0.07, tail_level=0.35),
    "Breacher": Gun(crack_hz=1600, crack_ms=9, thump=(120, 40), thump_s=0.16, body_lowpass=1200,
                    body_half_life=0.06, drive=4.0, tail_s=0.95, tail_half_life=0.2, tail_level=0.7),
    "Twinbore": Gun(crack_hz=1400, crack_ms=10, thump=(105, 35), thump_s=0.2, body_lowpass=1000,
                    body_half_life=0.075, drive=4.5, tail_s=1.1, tail_half_life=0.24, tail_level=0.8),
    "PumpLobber": Gun(crack_hz=5000, crack_ms=3, crack_level=0.3, thump=(90, 45), thump_s=0.18,
                      body_lowpass=700, body_half_life=0.05, drive=2.0, tail_s=0.6, tail_half_life=0.12,
                      tail_lowpass=1500, tail_level=0.4, pop=1.0),
    "CoilCarbine": Gun(crack_hz=2800, crack_ms=5, thump=(170, 60), thump_s=0.08, body_lowpass=2400,
                       tail_s=0.55, tail_half_life=0.11, tail_level=0.45, zap=0.6),
}

# The enemies' guns by the kind their table names (Usp and ColtMK5 are pistols,
# Mp5 and Tompson sub-machine guns, AK47 the rifle, the Mosins bolt rifles).
ENEMY_GUNS = {
    "PistolShot": Gun(crack_hz=2800, thump=(175, 65), thump_s=0.08, body_lowpass=2000, tail_s=0.5),
    "SmgShot": Gun(crack_hz=3200, crack_ms=4, thump=(200, 75), thump_s=0.05, body_lowpass=2400,
                   body_half_life=0.02, tail_s=0.3, tail_half_life=0.07, tail_level=0.35),
    "ShotgunShot": Gun(crack_hz=1500, crack_ms=9, thump=(115, 38), thump_s=0.17, body_lowpass=1100,
                       body_half_life=0.065, drive=4.0, tail_s=1.0, tail_half_life=0.21, tail_level=0.7),
    "RifleShot": Gun(crack_hz=2600, crack_ms=5, thump=(150, 55), thump_s=0.09, body_lowpass=2000,
                     body_half_life=0.035, drive=3.0, tail_s=0.7, tail_half_life=0.15, tail_level=0.55),
    "BoltRifleShot": Gun(crack_hz=3200, crack_ms=7, crack_level=1.2, thump=(140, 45), thump_s=0.12,
                         body_lowpass=1800, body_half_life=0.045, drive=3.5, tail_s=1.3, tail_half_life=0.3,
                         tail_lowpass=2500, tail_level=0.75),
    "MachinegunShot": Gun(crack_hz=2400, crack_ms=5, thump=(140, 55), thump_s=0.06, body_lowpass=1700,
                          body_half_life=0.025, drive=3.0, tail_s=0.35, tail_half_life=0.08, tail_level=0.4),
    "NailShot": Gun(crack_hz=4500, crack_ms=3, crack_level=0.6, thump=(260, 120), thump_s=0.04,
                    body_lowpass=3000, body_half_life=0.015, drive=1.5, tail_s=0.25, tail_half_life=0.05,
                    tail_level=0.2, hiss=0.8),
    "SentryShot": Gun(crack_hz=3000, crack_ms=4, thump=(180, 70), thump_s=0.05, body_lowpass=2300,
                      body_half_life=0.02, tail_s=0.35, tail_half_life=0.08, tail_level=0.35, zap=0.25),
}

TAKES = 3
# How far a take may stray from the design: pitch factor, decay factor, level in dB.
PITCH_SPREAD, DECAY_SPREAD, LEVEL_SPREAD_DB = 0.04, 0.12, 1.0


def transient(gen, gun):
    crack = dsp.highpass(dsp.noise(gen, gun.crack_ms / 1000 * 3), gun.crack_hz, order=4)
    crack *= dsp.decay(gun.crack_ms / 1000 * 3, gun.crack_ms / 1000 / 3)
    click = foley.click(gen, 0.012, gen.uniform(2500, 4500))
    return dsp.place(0.04, [(0, gun.crack_level * crack), (0.0005, 0.25 * click)])


def body(gen, gun, pitch, stretch):
    length = gun.thump_s * 3 * stretch
    thump = dsp.sweep_sine(length, gun.thump[0] * pitch, gun.thump[1] * pitch)
    thump *= dsp.decay(length, gun.thump_s / 3 * stretch, attack=0.001)
    burst = dsp.lowpass(dsp.noise(gen, length), gun.body_lowpass * pitch, order=2)
    burst *= dsp.decay(length, gun.body_half_life * stretch, attack=0.0015)
    burst /= np.max(np.abs(burst)) + 1e-12
    return gun.body_level * dsp.saturate(0.9 * thump + 0.8 * burst, gun.drive)


def tail(gen, gun, stretch):
    length = gun.tail_s * stretch
    rumble = dsp.bandpass(dsp.noise(gen, length), 120, gun.tail_lowpass)
    rumble *= dsp.decay(length, gun.tail_half_life * stretch, attack=0.01)
    return gun.tail_level * rumble / (np.max(np.abs(rumble)) + 1e-12)


def extras(gen, gun, pitch):
    parts = []
    if gun.zap:
        t = dsp.time(0.12)
        f = 900 * pitch * np.exp(-t * 18) + 180
        buzz = np.sign(np.sin(2 * np.pi * np.cumsum(f) / dsp.RATE))
        parts.append((0.0, gun.zap * dsp.bandpass(buzz, 300, 6000) * dsp.decay(0.12, 0.025)))
    if gun.hiss:
        air = dsp.bandpass(dsp.noise(gen, 0.18), 2500, 9000) * dsp.decay(0.18, 0.04, attack=0.004)
        parts.append((0.004, gun.hiss * air))
    if gun.pop:
        pop = dsp.sweep_sine(0.12, 380 * pitch, 120 * pitch, curve=5) * dsp.decay(0.12, 0.025, attack=0.002)
        whoosh = dsp.bandpass(dsp.noise(gen, 0.35), 400, 2500) * dsp.decay(0.35, 0.08, attack=0.03)
        parts += [(0.0, gun.pop * pop), (0.01, 0.3 * gun.pop * whoosh)]
    return parts


def shot(name, gun, take):
    gen = dsp.rng(f"{name}/{take}")
    pitch = 1 + gen.uniform(-PITCH_SPREAD, PITCH_SPREAD)
    stretch = 1 + gen.uniform(-DECAY_SPREAD, DECAY_SPREAD)
    dry = dsp.place(gun.tail_s * 1.5 + 0.3, [(0, transient(gen, gun)), (0.001, body(gen, gun, pitch, stretch)),
                                             (0.004, tail(gen, gun, stretch))] + extras(gen, gun, pitch))
    wet = dsp.room(gen, dry, gun.tail_s * stretch, gun.tail_half_life * stretch, gun.tail_lowpass, wet=0.5)
    level = gen.uniform(-LEVEL_SPREAD_DB, 0)
    return dsp.finish(wet, SHOT_PEAK_DB + level)


def takes(root, folder, name, gun):
    for take in range(TAKES):
        suffix = "" if take == 0 else str(take)
        dsp.write_ogg(root, f"{folder}/{name}{suffix}", shot(name, gun, take))


# Reloads as timed handling noises: (seconds, kind). Kinds are foley.handling's.
RELOADS = {
    "Sounds/Weapons/RivetPistol/Reload": [(0.05, "release"), (0.12, "mag_out"), (0.7, "mag_in"), (1.0, "slide")],
    "Sounds/Weapons/SlugPistol/Reload": [(0.05, "release"), (0.15, "mag_out"), (0.8, "mag_in"), (1.15, "slide")],
    "Sounds/Weapons/ScrapSmg/Reload": [(0.05, "release"), (0.2, "mag_out"), (0.9, "mag_in"), (1.3, "bolt")],
    "Sounds/Weapons/Breacher/Reload": [(0.1, "shell"), (0.45, "shell"), (0.8, "shell"), (1.2, "pump")],
    "Sounds/Weapons/Twinbore/Reload": [(0.05, "break"), (0.4, "eject"), (0.8, "shell"), (1.05, "shell"),
                                       (1.45, "close")],
    "Sounds/Weapons/PumpLobber/Reload": [(0.1, "pump"), (0.6, "tube"), (1.1, "tube"), (1.6, "pump")],
    "Sounds/Weapons/CoilCarbine/Reload": [(0.05, "release"), (0.2, "mag_out"), (0.85, "mag_in"), (1.1, "charge"),
                                          (1.5, "bolt")],
    "Sounds/Enemies/Guns/RifleReload": [(0.05, "release"), (0.2, "mag_out"), (0.9, "mag_in"), (1.3, "bolt")],
    "Sounds/Enemies/Guns/PistolReload": [(0.05, "release"), (0.12, "mag_out"), (0.65, "mag_in"), (0.95, "slide")],
    "Sounds/Enemies/Guns/ShotgunReload": [(0.1, "shell"), (0.45, "shell"), (0.9, "pump")],
    "Sounds/Enemies/Guns/MachinegunReload": [(0.1, "break"), (0.5, "mag_out"), (1.2, "mag_in"), (1.6, "close"),
                                             (2.0, "bolt")],
}


def reload(path, steps):
    gen = dsp.rng(path)
    end = steps[-1][0] + 0.5
    parts = [(at, foley.handling(gen, kind)) for at, kind in steps]
    return dsp.finish(dsp.room(gen, dsp.place(end, parts), 0.3, 0.05, wet=0.2), RELOAD_PEAK_DB)


def main(root):
    for name, gun in CREW_GUNS.items():
        takes(root, f"Sounds/Weapons/{name}", "Shot", gun)
    for name, gun in ENEMY_GUNS.items():
        takes(root, "Sounds/Enemies/Guns", name, gun)
    for path, steps in RELOADS.items():
        dsp.write_ogg(root, path, reload(path, steps))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
