#pragma once
// Physics layers by name, so scene files can write `layer: Level`.
#include <string_view>

namespace eng::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;
inline constexpr int kMember = 8;         // team member roots
inline constexpr int kLevel = 9;          // level geometry: line of sight, ground and walls
inline constexpr int kItems = 10;         // items and interactive objects
inline constexpr int kEnemy = 11;         // live enemy body parts
inline constexpr int kDeadEnemy = 12;     // ragdolls, dead bodies, living members' kinematic bones
inline constexpr int kEnemyRoot = 13;     // live enemy roots
inline constexpr int kDeadMember = 15;    // dead team members
inline constexpr int kMemberVolume = 16;  // trigger volumes that only team member roots (8) enter
inline constexpr int kEnemyVolume = 17;   // trigger volumes that only live enemy roots (13) enter
inline constexpr int kGrenade = 20;       // thrown grenades

/// -1 for an unknown name.
int FromName(std::string_view name);
std::string_view Name(int layer);

constexpr unsigned Mask(int layer) { return 1u << layer; }

/// Floors and walls alone: ground probes, line of sight and wall tests.
inline constexpr unsigned kLevelMask = Mask(kLevel);

}  // namespace eng::Layers
