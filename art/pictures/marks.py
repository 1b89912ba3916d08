"""The marks drawn on buttons and icons, each within a square of side s centred on (x, y)."""
import math

from draw import ring_points


def crosshair(c, x, y, s, colour, gap=0.12):
    r = s * 0.34
    c.circle(x, y, r, outline=colour, width=s * 0.07)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.line([(x + dx * s * gap, y + dy * s * gap), (x + dx * s * 0.5, y + dy * s * 0.5)], colour, s * 0.07)


def knife(c, x, y, s, colour):
    a = math.radians(-45)
    def p(u, v):   # u along the blade, v across it
        return (x + u * s * math.cos(a) - v * s * math.sin(a), y + u * s * math.sin(a) + v * s * math.cos(a))
    c.polygon([p(-0.05, -0.1), p(0.45, -0.02), p(0.52, 0.0), p(0.3, 0.1), p(-0.05, 0.1)], colour)
    c.polygon([p(-0.1, -0.18), p(-0.05, -0.18), p(-0.05, 0.18), p(-0.1, 0.18)], colour)
    c.polygon([p(-0.45, -0.07), p(-0.1, -0.07), p(-0.1, 0.07), p(-0.45, 0.07)], colour)


def burst(c, x, y, s, colour):
    """A muzzle flash star over a round: fire."""
    outer, inner = ring_points(x, y, s * 0.46, 8, -math.pi / 2), ring_points(x, y, s * 0.2, 8, -math.pi / 2 + math.pi / 8)
    c.polygon([p for pair in zip(outer, inner) for p in pair], colour)


def grenade(c, x, y, s, colour, hole):
    c.circle(x, y + s * 0.08, s * 0.3, fill=colour)
    c.rect(x - s * 0.12, y - s * 0.34, x + s * 0.1, y - s * 0.16, fill=colour)
    c.line([(x + s * 0.1, y - s * 0.3), (x + s * 0.3, y - s * 0.12)], colour, s * 0.07)
    c.circle(x - s * 0.22, y - s * 0.34, s * 0.08, outline=colour, width=s * 0.05)
    for k in (-1, 1):
        c.line([(x - s * 0.28, y + s * 0.08 + k * s * 0.1), (x + s * 0.28, y + s * 0.08 + k * s * 0.1)], hole, s * 0.04)


def hand(c, x, y, s, colour):
    """An open hand: use, open, pick up."""
    c.rect(x - s * 0.22, y - s * 0.02, x + s * 0.2, y + s * 0.4, fill=colour, radius=s * 0.12)
    for i, (dx, top) in enumerate(((-0.17, -0.26), (-0.06, -0.38), (0.05, -0.36), (0.15, -0.26))):
        c.rect(x + (dx - 0.045) * s, y + top * s, x + (dx + 0.045) * s, y + 0.1 * s, fill=colour, radius=s * 0.045)
    c.polygon([(x - s * 0.22, y + s * 0.12), (x - s * 0.38, y - s * 0.06), (x - s * 0.3, y - s * 0.12),
               (x - s * 0.12, y + s * 0.02)], colour)


def rifle(c, x, y, s, colour):
    pts = [(-0.48, -0.06), (0.2, -0.06), (0.22, -0.1), (0.3, -0.1), (0.3, -0.06), (0.48, -0.06), (0.48, 0.0),
           (0.1, 0.0), (0.06, 0.18), (-0.02, 0.18), (0.0, 0.02), (-0.22, 0.02), (-0.4, 0.12), (-0.48, 0.1)]
    c.polygon([(x + u * s, y + v * s) for u, v in pts], colour)
    c.rect(x - 0.1 * s, y + 0.0, x - 0.02 * s, y + 0.2 * s, fill=colour)


def swap_arrows(c, x, y, s, colour):
    for sign in (-1, 1):
        yy = y + sign * s * 0.3
        c.line([(x - sign * s * 0.3, yy), (x + sign * s * 0.22, yy)], colour, s * 0.06)
        tip = x + sign * s * 0.36
        c.polygon([(tip, yy), (tip - sign * s * 0.14, yy - s * 0.09), (tip - sign * s * 0.14, yy + s * 0.09)], colour)


def bars(c, x, y, s, colour):
    for k in (-1, 0, 1):
        c.rect(x - s * 0.3, y + k * s * 0.22 - s * 0.05, x + s * 0.3, y + k * s * 0.22 + s * 0.05, fill=colour,
               radius=s * 0.04)


def plus(c, x, y, s, colour, thick=0.16):
    t = s * thick
    c.rect(x - t, y - s * 0.36, x + t, y + s * 0.36, fill=colour, radius=t * 0.3)
    c.rect(x - s * 0.36, y - t, x + s * 0.36, y + t, fill=colour, radius=t * 0.3)


def shield(c, x, y, s, colour):
    c.polygon([(x - s * 0.36, y - s * 0.36), (x + s * 0.36, y - s * 0.36), (x + s * 0.36, y), (x, y + s * 0.44),
               (x - s * 0.36, y)], colour)


def bullets(c, x, y, s, colour):
    for dx in (-0.24, 0.0, 0.24):
        bx = x + dx * s
        c.rect(bx - s * 0.08, y - s * 0.12, bx + s * 0.08, y + s * 0.36, fill=colour)
        c.polygon([(bx - s * 0.08, y - s * 0.12), (bx, y - s * 0.38), (bx + s * 0.08, y - s * 0.12)], colour)


def heart_pulse(c, x, y, s, colour, line_colour):
    r = s * 0.2
    c.circle(x - r, y - s * 0.08, r, fill=colour)
    c.circle(x + r, y - s * 0.08, r, fill=colour)
    c.polygon([(x - 2 * r, y - s * 0.04), (x + 2 * r, y - s * 0.04), (x, y + s * 0.4)], colour)
    c.line([(x - s * 0.44, y), (x - s * 0.14, y), (x - s * 0.06, y - s * 0.16), (x + s * 0.04, y + s * 0.14),
            (x + s * 0.12, y), (x + s * 0.44, y)], line_colour, s * 0.06)


def cog(c, x, y, s, colour, hole):
    teeth = []
    for i in range(16):
        a = i * 2 * math.pi / 16
        r = s * (0.46 if i % 2 == 0 else 0.36)
        for da in (-0.12, 0.12):
            teeth.append((x + r * math.cos(a + da), y + r * math.sin(a + da)))
    c.polygon(teeth, colour)
    c.circle(x, y, s * 0.14, fill=hole)


def gem(c, x, y, s, colour, facet):
    top, mid, bottom = y - s * 0.3, y - s * 0.08, y + s * 0.4
    c.polygon([(x - s * 0.26, top), (x + s * 0.26, top), (x + s * 0.44, mid), (x, bottom), (x - s * 0.44, mid)], colour)
    c.polygon([(x - s * 0.44, mid), (x + s * 0.44, mid), (x + s * 0.26, top), (x - s * 0.26, top)], facet)
    c.polygon([(x - s * 0.14, mid), (x + s * 0.14, mid), (x, bottom)], facet)


def coin(c, x, y, s, colour, mark):
    c.polygon(ring_points(x, y, s * 0.44, 6, math.pi / 6), colour)
    c.polygon(ring_points(x, y, s * 0.34, 6, math.pi / 6), mark)
    c.polygon(ring_points(x, y, s * 0.28, 6, math.pi / 6), colour)
    c.text(x, y + s * 0.02, "K", int(s * 0.36), mark)


def info(c, x, y, s, colour):
    c.circle(x, y - s * 0.26, s * 0.08, fill=colour)
    c.rect(x - s * 0.08, y - s * 0.1, x + s * 0.08, y + s * 0.36, fill=colour, radius=s * 0.02)
