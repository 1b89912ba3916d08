#pragma once
// Debug and effect lines. The game runs without them, so they draw nothing;
// the positions are kept for code that reads them back.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

namespace eng {

class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
};

}  // namespace eng
