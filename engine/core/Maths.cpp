/*
 * Implements scalar, vector, rotation and transform maths as free functions that keep no state
 * between calls. Several clamped blends limit t and hand over to an unclamped twin, and both forms
 * of SmoothDamp share one template, with the caller holding the velocity. Rotations build on each
 * other: Euler composes three AngleAxis turns, EulerAngles reads the same order back, and WithYaw
 * depends on both that order and its result. Angles are passed in degrees and turned into radians
 * inside. Degenerate input, such as a direction too short to normalise, has fixed fallbacks.
 */
#include "engine/core/Maths.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace eng::math {
namespace {

// Vectors shorter than this have no direction.
constexpr float kDirectionEpsilon = 1e-5f;
// Dot products of unit vectors this close to ±1 count as parallel.
constexpr float kParallelEpsilon = 1e-6f;
constexpr double kPiDouble = 3.14159265358979323846;
// Euler angles within this many degrees of 0 or 360 read exactly 0.
constexpr double kEulerSnapDegrees = 1e-3;
// cos(pitch) below this counts as looking straight up or down (about 0.0006 degrees off).
constexpr double kGimbalCosine = 1e-5;

// Casting an out-of-range float to int is undefined, so the ends are caught first. 2147483647 is
// not a float and rounds to 2147483648, hence >= rather than >.
int SaturatingToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// A unit axis perpendicular to the unit vector v: the part of up across v,
// so that horizontal vectors turn about the up axis.
Vec3 PerpendicularAxis(const Vec3& v) {
    // Nothing is left of up when v itself is vertical, so right takes its place.
    Vec3 axis = ProjectOnPlane(kUp, v);
    if (glm::length(axis) < kDirectionEpsilon) axis = ProjectOnPlane(kRight, v);
    return glm::normalize(axis);
}

// Spherical blend of two unit directions, any t.
Vec3 SlerpDirections(const Vec3& from, const Vec3& to, float t) {
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    // Near 0 degrees the sine divided by below vanishes, and a straight blend is as good.
    if (cosine > 1.0f - kParallelEpsilon) return Normalized(LerpUnclamped(from, to, t));
    // Opposite directions define no plane to turn in, so one is picked: t = 0.5 lands 90 degrees
    // from both.
    if (cosine < -1.0f + kParallelEpsilon) return Rotate(AngleAxis(180.0f * t, PerpendicularAxis(from)), from);
    float angle = std::acos(cosine);
    Vec3 blended = (from * std::sin((1.0f - t) * angle) + to * std::sin(t * angle)) / std::sin(angle);
    return glm::normalize(blended);
}

double WrapDegrees(double degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    if (wrapped < kEulerSnapDegrees || wrapped > 360.0 - kEulerSnapDegrees) return 0.0;
    return wrapped;
}

float WrapEulerAngle(double radians) { return static_cast<float>(WrapDegrees(radians * 180.0 / kPiDouble)); }

// ClampMagnitude and dot for floats, so SmoothDamp is written once for both types.
float ClampLength(float v, float maxLength) { return std::clamp(v, -maxLength, maxLength); }
Vec3 ClampLength(const Vec3& v, float maxLength) { return ClampMagnitude(v, maxLength); }
float Dot(float a, float b) { return a * b; }
float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }

template <class T>
T SmoothDampAny(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float kShortestSmoothTime = 1e-4f;
    // A zero, negative or NaN time step changes neither the position nor the velocity.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    // A critically damped spring, integrated with a cheap approximation of exp(-omega * dt).
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    T goal = target;
    // Capping the offset caps the speed. From 0 towards 100 with maxSpeed 10 and smoothTime 0.5,
    // the offset becomes -5 and the spring aims at 5 this step, while goal keeps the real 100 for
    // the overshoot test.
    T offset = ClampLength(current - target, maxSpeed * smoothTime);
    target = current - offset;
    T push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    T result = target + (offset + push) * decay;
    // Never overshoot the real goal.
    if (Dot(goal - current, result - goal) > 0) {
        result = goal;
        // Without this the leftover speed would carry the next call past the goal.
        velocity = T(0.0f);
    }
    return result;
}

// Adds one unit in the last place of unsigned decimal text ("1.99" → "2.00").
std::string IncrementLastDigit(std::string digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    // Reached when the digits were all nines: "9.99" has become "0.00" and turns into "10.00".
    return "1" + digits;
}

// Rounds unsigned decimal text (no exponent) to `decimals` places, halves to even.
std::string RoundDecimalText(const std::string& text, int decimals) {
    size_t point = text.find('.');
    // Text with no more places than asked for is already exact.
    if (point == std::string::npos || text.size() - point - 1 <= static_cast<size_t>(decimals)) return text;
    size_t restStart = point + 1 + decimals;
    // With no decimals the point is dropped as well, so the last kept character is a digit either
    // way.
    size_t keepEnd = decimals == 0 ? point : restStart;
    char first = text[restStart];
    bool moreAfterFirst = text.find_first_not_of('0', restStart + 1) != std::string::npos;
    bool lastOdd = (text[keepEnd - 1] - '0') % 2 == 1;
    // To 0 places, "2.5" gives 2 because 2 is even, "3.5" gives 4, and "2.51" gives 3 because it
    // is past the half.
    bool roundUp = first > '5' || (first == '5' && (moreAfterFirst || lastOdd));
    std::string kept = text.substr(0, keepEnd);
    return roundUp ? IncrementLastDigit(kept) : kept;
}

}  // namespace

// ---- Scalars ----

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
// NaN fails both comparisons in Clamp and so comes through as NaN.
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

float InverseLerp(float from, float to, float value) {
    // An empty range would divide by 0. A reversed one works: 7.5 between 10 and 0 gives 0.25.
    if (from == to) return 0.0f;
    return Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    // A negative maxDelta gets past the test above and moves away from the target.
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught along with 0 and negative ones.
    if (!(length > 0)) return 0.0f;
    // floor rather than truncation makes negative values wrap upwards: -1 with length 3 gives 2.
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    return wrapped >= length ? 0.0f : std::max(wrapped, 0.0f);
}

float PingPong(float t, float length) {
    // One cycle is there and back, twice the length: 4 with length 3 is one past the turn and
    // gives 2.
    float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Picks the shorter way round, from just above -180 up to 180: 350 to 10 is 20, 10 to 350 is
    // 340 and becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: from 350 to 10, t = 1 gives 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    // Aims at the target's nearest equivalent angle, so the result may lie outside 0 to 360 and
    // continues smoothly from current.
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    return SmoothDampAny(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

bool Approximately(float a, float b) {
    // Needed for equal infinities, whose difference is NaN.
    if (a == b) return true;
    constexpr float kRelative = 1e-6f;
    constexpr float kAbsolute = std::numeric_limits<float>::min() * 8.0f;
    // The tolerance grows with the larger value, about 0.001 at 1000; the absolute part takes over
    // next to 0, where the relative one shrinks to nothing.
    return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

float Round(float value) {
    if (!std::isfinite(value)) return value;
    float lower = std::floor(value);
    float fraction = value - lower;  // exact: the fraction needs no more bits than value has
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower + 0.0f;  // + 0 turns -0 into 0
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has lower -3 and
    // gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float value) { return SaturatingToInt(Round(value)); }
int FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

float RoundTo(float value, int decimals) {
    if (!std::isfinite(value)) return value;
    decimals = std::max(decimals, 0);
    // Room for the 39 digits of the largest floats and for the long run of zeros in the smallest.
    char buffer[64];
    // Shortest text that reads back as value, without exponent.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    bool negative = buffer[0] == '-';
    std::string magnitude(buffer + (negative ? 1 : 0), written.ptr);
    // Rounding works on the written digits, not the binary value: 2.675 to 2 places gives 2.68
    // although the stored float is slightly below 2.675. The sign is set aside so halves round
    // alike on both sides of 0.
    std::string rounded = (negative ? "-" : "") + RoundDecimalText(magnitude, decimals);
    // from_chars leaves its output alone on failure, so the unrounded value is the fallback.
    float result = value;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    // Adding 0 turns a negative zero, such as -0.04 rounded to one place, into plain 0.
    return result + 0.0f;
}

// ---- Vectors ----

Vec3 Normalized(const Vec3& v) {
    float length = glm::length(v);
    return length > kDirectionEpsilon ? v / length : Vec3(0.0f);
}

Vec2 Normalized(const Vec2& v) {
    float length = glm::length(v);
    return length > kDirectionEpsilon ? v / length : Vec2(0.0f);
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
    float length = glm::length(v);
    // For a maxLength of 0 or more, the division happens only when length is above 0.
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec2 ClampMagnitude(const Vec2& v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }
float Distance(const Vec2& a, const Vec2& b) { return glm::length(b - a); }

float Angle(const Vec3& from, const Vec3& to) {
    // A vector without direction has no angle, and 0 is returned instead.
    if (glm::length(from) <= kDirectionEpsilon || glm::length(to) <= kDirectionEpsilon) return 0.0f;
    // atan2 of sine and cosine stays accurate near 0 and 180, and gives exactly 90 across axes.
    double sine = glm::length(glm::cross(from, to));
    double cosine = glm::dot(from, to);
    return static_cast<float>(std::atan2(sine, cosine) * 180.0 / kPiDouble);
}

float Angle(const Vec2& from, const Vec2& to) { return Angle(Vec3(from, 0.0f), Vec3(to, 0.0f)); }

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float angle = Angle(from, to);
    // The axis decides which side counts as positive: from (0, 0, 1) to (1, 0, 0) about (0, 1, 0)
    // is +90, and about the opposite axis -90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    float angle = Angle(from, to);
    // This is the z part of the cross product, so (1, 0) to (0, 1) is +90.
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Vec3 Project(const Vec3& v, const Vec3& normal) {
    float lengthSquared = glm::dot(normal, normal);
    if (lengthSquared < kDirectionEpsilon * kDirectionEpsilon) return Vec3(0.0f);
    // Dividing by the squared length means normal need not be a unit vector: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 times the normal, or (3, 0, 0).
    return normal * (glm::dot(v, normal) / lengthSquared);
}

// With a near-zero normal the projection is 0 and v comes back unchanged.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

Vec3 Lerp(const Vec3& from, const Vec3& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vec3 LerpUnclamped(const Vec3& from, const Vec3& to, float t) { return from + (to - from) * t; }
Vec2 Lerp(const Vec2& from, const Vec2& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vec2 LerpUnclamped(const Vec2& from, const Vec2& to, float t) { return from + (to - from) * t; }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 offset = target - current;
    float distance = glm::length(offset);
    // The second test matters for a negative maxDistance, where the first fails at distance 0 and
    // the division below would give NaN.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset * (maxDistance / distance);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return SmoothDampAny(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SlerpVectors(const Vec3& from, const Vec3& to, float t) { return SlerpVectorsUnclamped(from, to, Clamp01(t)); }

Vec3 SlerpVectorsUnclamped(const Vec3& from, const Vec3& to, float t) {
    float fromLength = glm::length(from);
    float toLength = glm::length(to);
    if (fromLength <= kDirectionEpsilon || toLength <= kDirectionEpsilon) return LerpUnclamped(from, to, t);
    Vec3 direction = SlerpDirections(from / fromLength, to / toLength, t);
    // Length is blended apart from direction: halfway from (2, 0, 0) to (0, 0, 4) is 3 long at 45
    // degrees, where a straight blend would cut the corner.
    return direction * LerpUnclamped(fromLength, toLength, t);
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthDelta) {
    float currentLength = glm::length(current);
    float targetLength = glm::length(target);
    if (currentLength <= kDirectionEpsilon || targetLength <= kDirectionEpsilon) {
        return MoveTowards(current, target, maxLengthDelta);
    }
    float angle = Angle(current, target);
    // Turns the limit into a share of the whole angle: 30 degrees out of 90 is t = 1/3. Vectors
    // already aligned take t = 1 and change only in length.
    float t = angle > 0 ? std::min(1.0f, maxDegrees / angle) : 1.0f;
    Vec3 direction = SlerpDirections(current / currentLength, target / targetLength, t);
    return direction * MoveTowards(currentLength, targetLength, maxLengthDelta);
}

// ---- Rotations ----

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 unit = Normalized(axis);
    // Normalized returns exactly 0 for an axis that is too short, so the exact comparison is
    // reliable.
    if (unit == Vec3(0.0f)) return kIdentityRotation;
    return glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(float x, float y, float z) {
    // The rightmost turn applies first: z, then x, then y. EulerAngles and WithYaw depend on this
    // order.
    return Normalized(AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward));
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vec3 EulerAngles(const Quat& rotation) {
    Quat q = Normalized(rotation);
    double w = q.w, x = q.x, y = q.y, z = q.z;
    // Columns of the rotation matrix: where right, up and forward end up.
    double rightX = 1 - 2 * (y * y + z * z), rightY = 2 * (x * y + w * z), rightZ = 2 * (x * z - w * y);
    double upY = 1 - 2 * (x * x + z * z);
    double forwardX = 2 * (x * z + w * y), forwardY = 2 * (y * z - w * x), forwardZ = 1 - 2 * (x * x + y * y);
    // Taking the pitch from atan2 with this length, rather than from an arcsine, keeps it accurate
    // close to straight up and down.
    double horizontal = std::hypot(forwardX, forwardZ);  // cos(pitch)
    if (horizontal < kGimbalCosine) {
        // Straight up or down: yaw and roll turn about the same axis, so the
        // yaw takes the whole turn, read from where right points.
        double pitch = forwardY < 0 ? kPiDouble / 2 : -kPiDouble / 2;
        return {WrapEulerAngle(pitch), WrapEulerAngle(std::atan2(-rightZ, rightX)), 0.0f};
    }
    // Looking up gives a negative pitch, which wraps: 30 degrees up reads as 330.
    return {WrapEulerAngle(std::atan2(-forwardY, horizontal)), WrapEulerAngle(std::atan2(forwardX, forwardZ)),
            WrapEulerAngle(std::atan2(rightY, upY))};
}

Quat WithYaw(const Quat& q, float yawDegrees) {
    // Turning the whole rotation about world up changes only the outermost (yaw) angle.
    float currentYaw = EulerAngles(q).y;
    // The difference may be a long way round, but the rotation is the same: from 350 to 10 turns
    // by -340, which equals +20.
    return Normalized(AngleAxis(yawDegrees - currentYaw, kUp) * q);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3(0.0f)) return kIdentityRotation;
    Vec3 right = glm::cross(up, f);
    // When forward runs along up there is no sideways direction to build from, so the shortest
    // turn is used and up is ignored.
    if (glm::length(right) < kDirectionEpsilon) return FromToRotation(kForward, f);
    right = glm::normalize(right);
    // Recomputed because up need not be perpendicular to forward; the three matrix columns must be
    // orthonormal for quat_cast.
    Vec3 trueUp = glm::cross(f, right);
    return Normalized(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = Normalized(from);
    Vec3 b = Normalized(to);
    if (a == Vec3(0.0f) || b == Vec3(0.0f)) return kIdentityRotation;
    float cosine = glm::dot(a, b);
    // For opposite vectors the half-way quaternion below shrinks to zero length and holds no axis.
    if (cosine < -1.0f + kParallelEpsilon) return AngleAxis(180.0f, PerpendicularAxis(a));
    // Half-way quaternion: (1 + cos, sin * axis) normalises to the half angle.
    Vec3 axis = glm::cross(a, b);
    return Normalized(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    Quat target = to;
    float cosine = glm::dot(from, to);
    if (cosine < 0) {  // q and -q are the same rotation: take the nearer one
        target = -to;
        cosine = -cosine;
    }
    // The sine divided by below nears 0 here, so almost equal rotations are blended linearly.
    if (cosine > 1.0f - kParallelEpsilon) return Normalized(from * (1.0f - t) + target * t);
    float angle = std::acos(std::min(cosine, 1.0f));
    Quat blended = (from * std::sin((1.0f - t) * angle) + target * std::sin(t * angle)) * (1.0f / std::sin(angle));
    return Normalized(blended);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    Quat target = glm::dot(from, to) < 0 ? -to : to;
    // Normalising a straight blend follows the same arc as Slerp but not at an even rate: a
    // quarter of t covers slightly less than a quarter of the turn.
    return Normalized(from * (1.0f - t) + target * t);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by 0, and finishes exactly on the target once Angle reads the remaining turn
    // as 0.
    if (angle == 0.0f) return Normalized(to);
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Quat& a, const Quat& b) {
    // The absolute value makes q and -q count as the same rotation.
    float cosine = std::min(std::abs(glm::dot(Normalized(a), Normalized(b))), 1.0f);
    // Turns under roughly 0.16 degrees read as 0, and RotateTowards snaps to its target within
    // that distance.
    if (cosine > 1.0f - kParallelEpsilon) return 0.0f;
    // The dot product is the cosine of half the turn, hence the 2: 0.7071 gives 45 and so 90
    // degrees.
    return 2.0f * std::acos(cosine) * kRadToDeg;
}

Quat Normalized(const Quat& q) {
    float length = std::sqrt(glm::dot(q, q));
    // A zero quaternion becomes the identity, but NaN is passed on so that the bad value stays
    // visible.
    if (!(length > 0)) return std::isnan(length) ? q : kIdentityRotation;
    return q * (1.0f / length);
}

Quat Inverse(const Quat& q) { return glm::inverse(q); }
Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }
Vec3 Forward(const Quat& q) { return q * kForward; }
Vec3 Right(const Quat& q) { return q * kRight; }
Vec3 Up(const Quat& q) { return q * kUp; }

// ---- Transforms ----

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Points are scaled first, then rotated, then moved. InverseTransformPoint undoes the steps in
    // reverse.
    Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

// w = 1 picks up the translation, while w = 0 in TransformVector leaves it out.
Vec3 TransformPoint(const Mat4& m, const Vec3& point) { return Vec3(m * Vec4(point, 1.0f)); }
Vec3 TransformVector(const Mat4& m, const Vec3& vector) { return Vec3(m * Vec4(vector, 0.0f)); }

Vec3 InverseTransformPoint(const Vec3& position, const Quat& rotation, const Vec3& scale, const Vec3& worldPoint) {
    Vec3 local = glm::inverse(rotation) * (worldPoint - position);
    // A flattened axis cannot be undone, so it yields 0 instead of an infinity. With position (1,
    // 0, 0), no rotation and scale 2, the point (5, 0, 0) gives (2, 0, 0).
    for (int i = 0; i < 3; ++i) local[i] = scale[i] == 0.0f ? 0.0f : local[i] / scale[i];
    return local;
}

Vec3 InverseTransformDirection(const Quat& rotation, const Vec3& worldDirection) {
    // Neither position nor scale takes part, so the length is kept for a unit rotation.
    return glm::inverse(rotation) * worldDirection;
}

}  // namespace eng::math
