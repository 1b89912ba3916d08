#pragma once
#include "rendering/probes/ColorProbeData.h"

#include "engine/scene/ClassWide.h"

#include <list>
#include <vector>

namespace game {

/// Holds the colour probes of the running scene and answers, for any point,
/// the colour blended from the nearest few of them.
class ColorProbeController {
public:
    /// Takes the scene's probe records, replacing those of an earlier scene.
    /// Without records it keeps what it has. True when ready afterwards.
    static bool Init(const std::vector<ColorProbeData>* data);

    /// The colour at a point from the probes within `maxDistance` metres, at
    /// brightness 0.5; `invalidColor` when none is in reach or before Init.
    static Color GetColor(const Vec3& receiverPos, float maxDistance, const Color& baseColor,
                          const Color& invalidColor);

    static int MaxColorProbe() { return maxColorProbe; }
    /// Negative limits count as 0 (a query then still keeps the nearest probe).
    static void SetMaxColorProbe(int count);
    static bool IsReady() { return isReady; }

    /// Fills the node list with the probes within reach, nearest first.
    static void FindNearest(const Vec3& pos, float maxDistance);
    static const std::list<ColorProbeNode>& Nodes() { return node.get(); }

private:
    static void AddIfLess(float sqrDistance, const ColorProbeData& record);
    static Color Blend(float maxDistance, const Color& baseColor);

    static inline ClassWide<int> maxColorProbe{2};
    static inline ClassWide<std::vector<ColorProbeData>> data;
    static inline ClassWide<std::list<ColorProbeNode>> node;
    static inline ClassWide<bool> isReady{false};
    static inline ClassWide<bool> isAlreadyLogged{false};
};

}  // namespace game
