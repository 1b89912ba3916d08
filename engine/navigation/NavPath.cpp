/*
 * Sums the distances between neighbouring corners; fewer than two give 0.
 */
#include "engine/navigation/NavPath.h"

namespace eng {

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += math::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace eng
