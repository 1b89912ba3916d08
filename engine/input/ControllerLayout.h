#pragma once
// How a game controller appears to the game: which button number and which
// axis number each control has. The game's mapping and axis tables are written
// against these numbers, so they never change.
//
// Buttons (as "joystick button N" and "joystick J button N"):
//   0 A (bottom face)   1 B (right face)   2 X (left face)   3 Y (top face)
//   4 left shoulder     5 right shoulder   6 back            7 start
//   8 left stick press  9 right stick press
//   10 d-pad up   11 d-pad down   12 d-pad left   13 d-pad right
//   14 guide      15 misc (share, capture)   16..19 paddles 1..4
//
// Axes (axis numbers of an axis source), each in -1..1:
//   1 left stick X (right positive)    2 left stick Y (up positive)
//   4 right stick X (right positive)   5 right stick Y (up positive)
//   6 d-pad X (right positive)         7 d-pad Y (up positive)
//   9 left trigger, 10 right trigger: 0 at rest, 1 pressed fully.
// The d-pad axes are made from the d-pad buttons, so a d-pad can drive both a
// menu button and a movement axis. Numbers 0, 3 and 8 are never set.

namespace eng::controller {

inline constexpr int kButtonA = 0;
inline constexpr int kButtonB = 1;
inline constexpr int kButtonX = 2;
inline constexpr int kButtonY = 3;
inline constexpr int kButtonLeftShoulder = 4;
inline constexpr int kButtonRightShoulder = 5;
inline constexpr int kButtonBack = 6;
inline constexpr int kButtonStart = 7;
inline constexpr int kButtonLeftStick = 8;
inline constexpr int kButtonRightStick = 9;
inline constexpr int kButtonDpadUp = 10;
inline constexpr int kButtonDpadDown = 11;
inline constexpr int kButtonDpadLeft = 12;
inline constexpr int kButtonDpadRight = 13;
inline constexpr int kButtonGuide = 14;
inline constexpr int kButtonMisc = 15;
inline constexpr int kButtonPaddle1 = 16;  // paddles 2..4 follow

inline constexpr int kAxisLeftX = 1;
inline constexpr int kAxisLeftY = 2;
inline constexpr int kAxisRightX = 4;
inline constexpr int kAxisRightY = 5;
inline constexpr int kAxisDpadX = 6;
inline constexpr int kAxisDpadY = 7;
inline constexpr int kAxisLeftTrigger = 9;
inline constexpr int kAxisRightTrigger = 10;

/// Axis numbers run 0..kAxisCount-1.
inline constexpr int kAxisCount = 12;

}  // namespace eng::controller
