"""Recoil of one shot over time: (m back, m up, degrees the muzzle climbs).
A sharp kick in the first frames and an eased return, so a shot clip starts
and ends on the aim pose."""
import numpy as np

KICK_FRAMES = 0.033   # s to the top of the kick


def kick(t, length, back, up, climb):
    if t <= KICK_FRAMES:
        s = t / KICK_FRAMES
    else:
        u = min(1.0, (t - KICK_FRAMES) / (length - KICK_FRAMES))
        s = 0.5 + 0.5 * np.cos(np.pi * u)
    return (back * s, up * s, climb * s)


def rifle(t, length=0.2):
    return kick(t, length, 0.025, 0.008, 4.0)
