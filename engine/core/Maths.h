#pragma once
// The engine's maths: scalar helpers, vectors, rotations and transforms.
//
// Space is left-handed with x right, y up and z forward. Angles are degrees.
// A positive yaw (about +y) turns forward toward right, a positive pitch
// (about +x) tips forward down, a positive roll (about +z) tips right up.
// A product a * b of rotations applies b first, in a's frame.
// Blends clamp their factor to 0..1 unless named Unclamped.
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Rect.h"

#include <limits>

namespace eng::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentityRotation{1, 0, 0, 0};

// ---- Scalars ----

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
/// Where value lies between from and to, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps t into [0, length); a length of 0 or less gives 0.
float Repeat(float t, float length);
/// Runs t up to length and back down again, repeatedly.
float PingPong(float t, float length);
/// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
/// Blends angles along the shortest way round (unlike Lerp, which never wraps).
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// A critically damped follow of target that reaches it in about smoothTime
/// seconds; velocity carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
/// Equal within a few float steps of the larger of the two.
bool Approximately(float a, float b);

/// Rounds to the nearest whole number, exact halves to the even one (2.5 → 2, 3.5 → 4).
float Round(float value);
/// Round as an int; NaN gives 0 and values beyond the int range saturate.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Rounds to a number of decimals, halves to even, judged on the value's
/// shortest decimal text: RoundTo(0.25, 1) = 0.2 and RoundTo(0.35, 1) = 0.4,
/// although 0.35f lies just below 0.35 in binary.
float RoundTo(float value, int decimals);

// ---- Vectors ----

/// The unit vector along v; a zero (or near zero) vector gives zero.
Vec3 Normalized(const Vec3& v);
Vec2 Normalized(const Vec2& v);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec2 ClampMagnitude(const Vec2& v, float maxLength);
float Distance(const Vec3& a, const Vec3& b);
float Distance(const Vec2& a, const Vec2& b);
/// Unsigned angle in degrees, 0..180; exactly 90 between axes; 0 when either is zero.
float Angle(const Vec3& from, const Vec3& to);
float Angle(const Vec2& from, const Vec2& to);
/// Angle(from, to) signed by the turn about axis: positive for a right turn
/// about +y, so SignedAngle(forward, right, up) = 90.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Positive counter-clockwise (x right, y up).
float SignedAngle(const Vec2& from, const Vec2& to);
/// The part of v along normal (which need not be unit length; zero gives zero).
Vec3 Project(const Vec3& v, const Vec3& normal);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
Vec3 LerpUnclamped(const Vec3& from, const Vec3& to, float t);
Vec2 Lerp(const Vec2& from, const Vec2& to, float t);
Vec2 LerpUnclamped(const Vec2& from, const Vec2& to, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = kInfinity);
/// Turns the direction and blends the length; vectors of unequal length and
/// opposite vectors (turned about the up axis where possible) are fine.
Vec3 SlerpVectors(const Vec3& from, const Vec3& to, float t);
Vec3 SlerpVectorsUnclamped(const Vec3& from, const Vec3& to, float t);
/// Turns current toward target by at most maxDegrees and changes its length
/// by at most maxLengthDelta.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthDelta);

// ---- Rotations ----

Quat AngleAxis(float degrees, const Vec3& axis);
/// Rolls by z about forward, then pitches by x about right, then yaws by y
/// about up, all about the fixed axes.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
/// Reads Euler angles back, each in [0, 360). Values within a hair of 0 or
/// 360 read 0, so a pure yaw has pitch 0. At pitch ±90 roll reads 0 and the
/// yaw carries the whole turn.
Vec3 EulerAngles(const Quat& q);
/// Replaces the yaw and keeps pitch and roll as EulerAngles reads them, also at pitch ±90.
Quat WithYaw(const Quat& q, float yawDegrees);
/// The rotation whose forward is forward and whose up leans toward up. A zero
/// forward gives the identity; a forward along up turns from +z the shortest way.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest turn from one direction to another; opposite directions turn
/// 180 degrees about an axis perpendicular to both, zero vectors give identity.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Spherical blends take the shortest arc.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);
/// Normalised linear blend, shortest arc.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// The angle in degrees of the turn from a to b, 0..180.
float Angle(const Quat& a, const Quat& b);
/// Unit length; a zero quaternion gives the identity.
Quat Normalized(const Quat& q);
Quat Inverse(const Quat& q);
Vec3 Rotate(const Quat& q, const Vec3& v);
Vec3 Forward(const Quat& q);
Vec3 Right(const Quat& q);
Vec3 Up(const Quat& q);

// ---- Transforms ----

/// Translation * rotation * scale.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 TransformPoint(const Mat4& m, const Vec3& point);
Vec3 TransformVector(const Mat4& m, const Vec3& vector);
/// World point into the local space of a transform. A zero scale axis maps to 0 instead of infinity.
Vec3 InverseTransformPoint(const Vec3& position, const Quat& rotation, const Vec3& scale,
                           const Vec3& worldPoint);
Vec3 InverseTransformDirection(const Quat& rotation, const Vec3& worldDirection);

}  // namespace eng::math
