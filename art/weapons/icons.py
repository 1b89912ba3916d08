"""Interface icons drawn from the models themselves: a small z-buffered rasteriser
(numpy) renders the textured mesh with flat light, then a dark outline is grown
round its silhouette, in the style of the other interface pictures.
"""
import numpy as np
from PIL import Image, ImageFilter

SUPERSAMPLE = 3
OUTLINE = (14, 18, 24)          # the same near-black steel as the pictures' shadows
OUTLINE_PX = 3                  # at the final size
LIGHT = np.array([0.35, 0.85, 0.4])
AMBIENT = 0.55


def _view(yaw, pitch):
    """Rows: screen right, screen up, toward the viewer, for a camera turned yaw
    degrees round y from the model's right side (+x) and pitched down."""
    a, b = np.radians(yaw), np.radians(pitch)
    toward = np.array([np.cos(b) * np.cos(a), np.sin(b), -np.cos(b) * np.sin(a)])
    right = np.cross([0.0, 1.0, 0.0], toward)
    right /= np.linalg.norm(right)
    # the game frame is left-handed: seen from +x, +z (the barrel) runs to the right
    right = -right
    up = np.cross(toward, right)
    up = -up if up[1] < 0 else up
    return np.array([right, up, toward])


def render(mesh, texture, size, yaw=0.0, pitch=0.0, margin=0.06):
    """mesh: model arrays in the game frame with glTF uvs; texture: (h, w, 3) floats.
    yaw 0, pitch 0 is the plain side view from the right, muzzle to the right."""
    s = size * SUPERSAMPLE
    view = _view(yaw, pitch)
    p = mesh["positions"] @ view.T
    lo, hi = p[:, :2].min(axis=0), p[:, :2].max(axis=0)
    scale = (1 - 2 * margin) * s / max(hi - lo)
    centre = (lo + hi) / 2
    sx = (p[:, 0] - centre[0]) * scale + s / 2
    sy = s / 2 - (p[:, 1] - centre[1]) * scale
    depth = p[:, 2]
    normals = mesh["normals"] @ view.T
    light = view @ (LIGHT / np.linalg.norm(LIGHT))
    colour = np.zeros((s, s, 3))
    zbuf = np.full((s, s), -np.inf)
    th, tw = texture.shape[:2]
    for tri in mesh["triangles"]:
        n = normals[tri].mean(axis=0)
        if n[2] <= 0:
            continue            # faces turned away
        xs, ys = sx[tri], sy[tri]
        x0, x1 = int(max(np.floor(xs.min()), 0)), int(min(np.ceil(xs.max()), s - 1))
        y0, y1 = int(max(np.floor(ys.min()), 0)), int(min(np.ceil(ys.max()), s - 1))
        if x1 < x0 or y1 < y0:
            continue
        gx, gy = np.meshgrid(np.arange(x0, x1 + 1) + 0.5, np.arange(y0, y1 + 1) + 0.5)
        m = np.array([[xs[1] - xs[0], xs[2] - xs[0]], [ys[1] - ys[0], ys[2] - ys[0]]])
        if abs(np.linalg.det(m)) < 1e-9:
            continue
        bc = np.linalg.solve(m, np.stack([gx.ravel() - xs[0], gy.ravel() - ys[0]]))
        w = np.vstack([1 - bc.sum(axis=0), bc])
        inside = np.all(w >= -1e-6, axis=0)
        if not inside.any():
            continue
        w = w[:, inside]
        z = w.T @ depth[tri]
        px, py = gx.ravel()[inside].astype(int), gy.ravel()[inside].astype(int)
        nearer = z > zbuf[py, px]
        if not nearer.any():
            continue
        px, py, z, w = px[nearer], py[nearer], z[nearer], w[:, nearer]
        uv = w.T @ mesh["uvs"][tri]
        tex = texture[np.clip((uv[:, 1] * th).astype(int), 0, th - 1), np.clip((uv[:, 0] * tw).astype(int), 0, tw - 1)]
        nn = n / np.linalg.norm(n)
        shade = AMBIENT + (1 - AMBIENT) * max(float(np.dot(nn, light)), 0.0)
        colour[py, px] = np.clip(tex * shade, 0, 1)
        zbuf[py, px] = z
    alpha = np.isfinite(zbuf)
    rgba = np.zeros((s, s, 4), dtype=np.uint8)
    rgba[..., :3] = (colour * 255 + 0.5).astype(np.uint8)
    rgba[..., 3] = alpha * 255
    shape = Image.fromarray(rgba, "RGBA")
    mask = Image.fromarray((alpha * 255).astype(np.uint8), "L")
    grown = mask.filter(ImageFilter.MaxFilter(2 * OUTLINE_PX * SUPERSAMPLE + 1))
    out = Image.new("RGBA", (s, s), OUTLINE + (0,))
    out.paste(Image.new("RGBA", (s, s), OUTLINE + (255,)), (0, 0), grown)
    out.alpha_composite(shape)
    return out.resize((size, size), Image.LANCZOS)
