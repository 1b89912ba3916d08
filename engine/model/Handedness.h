#pragma once
// glTF files are right-handed: +Y up, the asset faces +Z, so +X is the
// asset's left. The game is left-handed with x right, y up, z forward. One
// mirror of x turns the first into the second; physically nothing moves (the
// asset's right hand is simply called +x now), but every number that carries
// a handedness changes sign:
//   points and directions   (x, y, z)     -> (-x, y, z)
//   tangents                (x, y, z, w)  -> (-x, y, z, -w)
//   rotations (quaternions) (x, y, z, w)  -> (x, -y, -z, w)   i.e. M R M
//   matrices                A             -> M A M, M = diag(-1, 1, 1, 1)
// Triangle order is reversed as well, so the game's triangles run clockwise
// seen from the front (the left-handed rule: cross(b - a, c - a) points out
// of the front).
#include "engine/core/Maths.h"

namespace eng::handedness {

inline Vec3 MirrorPoint(const Vec3& p) { return {-p.x, p.y, p.z}; }
inline Vec4 MirrorTangent(const Vec4& t) { return {-t.x, t.y, t.z, -t.w}; }
inline Quat MirrorRotation(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }
inline Mat4 MirrorMatrix(const Mat4& a) {
    Mat4 m = a;
    // M A M negates row 0 and column 0; the corner element is negated twice.
    for (int i = 0; i < 4; ++i) {
        m[0][i] = -m[0][i];
        m[i][0] = -m[i][0];
    }
    return m;
}

}  // namespace eng::handedness
