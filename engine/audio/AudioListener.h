#pragma once
// The ears of the scene, on the camera. The last one enabled hears; when it
// goes (the player's camera switched off), sound goes on from where it was.
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    /// Multiplies all sound, 0..1 in practice. Survives scene loads.
    static inline ClassWide<float> volume{1};

    ~AudioListener() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
