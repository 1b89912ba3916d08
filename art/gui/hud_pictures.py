#!/usr/bin/env python3
"""Paints the HUD's pictures into resources/Textures/Gui/ as PNG files.

Every picture is drawn from distance functions with a one-pixel soft edge, in
white (tinted by the image colour in the scene) unless it carries its own
colours. Run from the project root: python3 art/gui/hud_pictures.py
"""
import math
import os
import struct
import zlib

OUT = "resources/Textures/Gui"


def write_png(path, size, pixels):
    """pixels: rows from the top, each a list of (r, g, b, a) floats 0..1."""
    w, h = size
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def paint(name, size, shade):
    """shade(x, y) with x, y in -1..1 (y up) gives (r, g, b, a)."""
    rows = []
    for j in range(size):
        y = 1 - 2 * (j + 0.5) / size
        rows.append([shade(2 * (i + 0.5) / size - 1, y) for i in range(size)])
    write_png(os.path.join(OUT, name + ".png"), (size, size), rows)


def cover(d, px):
    """Coverage of a shape at signed distance d (negative inside); px is one pixel."""
    return max(0.0, min(1.0, 0.5 - d / px))


def box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def white(a):
    return (1, 1, 1, a)


def cross(x, y):
    px = 2 / 64
    d = min(box(x, y, 0, 0.55, 0.06, 0.25), box(x, y, 0, -0.55, 0.06, 0.25),
            box(x, y, 0.55, 0, 0.25, 0.06), box(x, y, -0.55, 0, 0.25, 0.06), circle(x, y, 0, 0, 0.07))
    outline = cover(d - 0.06, px)
    core = cover(d, px)
    return (core, core, core, max(core, outline * 0.6))


def damage_ring(x, y):
    px = 2 / 256
    r = math.hypot(x, y)
    band = abs(r - 0.82) - 0.07
    angle = math.degrees(math.atan2(x, y))  # 0 straight up
    spread = max(0.0, 1 - abs(angle) / 38)
    a = cover(band, px) * spread ** 0.7
    return (1, 0.15, 0.1, a)


def pause_icon(x, y):
    px = 2 / 64
    d = min(box(x, y, -0.28, 0, 0.13, 0.55, 0.05), box(x, y, 0.28, 0, 0.13, 0.55, 0.05))
    return white(cover(d, px))


def message_icon(x, y):
    px = 2 / 64
    body = box(x, y, 0, 0, 0.72, 0.5, 0.08)
    inner = -(box(x, y, 0, 0, 0.6, 0.38, 0.02))
    flap = abs(abs(x) * 0.62 - (0.38 - y) * 0.9) - 0.05 if y > -0.1 else 1
    d = max(body, inner)
    return white(max(cover(d, px), cover(max(flap, body), px)))


def grenade_icon(x, y):
    px = 2 / 64
    d = min(circle(x, y, 0, -0.15, 0.55), box(x, y, 0, 0.48, 0.18, 0.12, 0.03),
            max(abs(circle(x, y, 0.28, 0.6, 0.18)) - 0.05, -x + 0.2))
    return white(cover(d, px))


def health_icon(x, y):
    px = 2 / 64
    d = min(box(x, y, 0, 0, 0.2, 0.62, 0.06), box(x, y, 0, 0, 0.62, 0.2, 0.06))
    return white(cover(d, px))


def round_button(x, y):
    px = 2 / 128
    disc = cover(circle(x, y, 0, 0, 0.96), px)
    rim = cover(abs(circle(x, y, 0, 0, 0.9)) - 0.05, px)
    return white(max(disc * 0.45, rim))


def panel(x, y):
    px = 2 / 32
    return white(cover(box(x, y, 0, 0, 0.94, 0.94, 0.4), px))


def vignette(x, y):
    r = math.hypot(x * 0.9, y)
    a = max(0.0, min(1.0, (r - 0.55) / 0.6)) ** 1.6
    return white(a)


def game_info(x, y):
    px = 2 / 128
    disc = cover(circle(x, y, 0, 0, 0.92), px)
    mark = cover(min(circle(x, y, 0, 0.42, 0.12), box(x, y, 0, -0.18, 0.1, 0.38, 0.04)), px)
    c = 1 - mark * 0.85
    return (0.2 * c + mark * 0.1, 0.55 * c + mark * 0.1, 0.9 * c + mark * 0.1, disc)


def portrait(tint):
    def shade(x, y):
        px = 2 / 128
        disc = cover(circle(x, y, 0, 0, 0.94), px)
        head = cover(circle(x, y, 0, 0.2, 0.34), px)
        shoulders = cover(max(circle(x, y, 0, -0.95, 0.62), circle(x, y, 0, 0, 0.94)), px)
        figure = max(head, shoulders)
        r, g, b = tint
        base = 0.35 + 0.25 * (y + 1) / 2
        return (r * base * (1 - figure) + figure * 0.92, g * base * (1 - figure) + figure * 0.9,
                b * base * (1 - figure) + figure * 0.86, disc)
    return shade


def main():
    paint("Cross", 64, cross)
    paint("DamageRing", 256, damage_ring)
    paint("PauseIcon", 64, pause_icon)
    paint("MessageIcon", 64, message_icon)
    paint("GrenadeIcon", 64, grenade_icon)
    paint("HealthIcon", 64, health_icon)
    paint("RoundButton", 128, round_button)
    paint("Panel", 32, panel)
    paint("Vignette", 128, vignette)
    paint("Avatars/GameInfo", 128, game_info)
    tints = {"Dask": (0.9, 0.55, 0.2), "Mira": (0.3, 0.7, 0.9), "Tobb": (0.5, 0.8, 0.35),
             "Sela": (0.85, 0.35, 0.55), "Juno": (0.65, 0.5, 0.95)}
    for name, tint in tints.items():
        paint("Characters/" + name + "Icon", 128, portrait(tint))


if __name__ == "__main__":
    main()
