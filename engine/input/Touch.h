#pragma once
#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger as a frame sees it. Positions are in pixels from the
/// bottom-left corner of the screen.
struct Touch {
    /// Small and stable while the finger is down; reused only after the
    /// frame that showed its end.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    /// Change since the previous frame that listed this finger; 0 when it began.
    glm::vec2 deltaPosition{0};
    /// Real seconds since the previous frame that listed this finger; 0 when it began.
    float deltaTime = 0;
};

}  // namespace eng
