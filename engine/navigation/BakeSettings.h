#pragma once
// How the walkable mesh is built from level geometry: the agent it is made
// for and the grid it is measured on. Metres and degrees.
namespace eng {

/// The agent size and grid that a bake measures the level with.
struct BakeSettings {
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    /// Steps up to this height are walked over.
    float agentClimb = 0.4f;
    float maxSlopeDegrees = 45;
    /// Grid cell width and height.
    float cellSize = 0.2f;
    float cellHeight = 0.05f;
    /// Tiles are this many cells wide; an obstacle rebuilds only the tiles it touches.
    int tileCells = 48;
    /// Carving obstacles that can exist at once.
    int maxObstacles = 256;
};

}  // namespace eng
