#pragma once
// The root of a screen-space UI tree. Canvases draw in order (a higher order
// on top, the splash highest) and scale their tree: a constant pixel size, or
// a scale that follows the screen against a reference resolution, matching
// its width, its height or a blend of the two. A canvas below another canvas
// only changes the drawing order of its tree.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <vector>

namespace eng {

KV_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);

class Canvas : public Component {
public:
    /// Loading screens sit above every other canvas.
    static constexpr int kSplashOrder = 1000;

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    /// Pixels per canvas unit. Set by hand in constant mode; in screen-size mode
    /// it is worked out anew for every layout.
    float scaleFactor = 1;
    Vec2 referenceResolution{1280, 800};
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0;

    /// Updates and returns scaleFactor for a screen size.
    float UpdateScaleFactor(Vec2 screen);
    /// The outermost canvas above (or at) this one.
    Canvas* rootCanvas();
    bool isRootCanvas() const;
    /// The order it draws in: its own, or the nearest canvas's above it.
    int EffectiveOrder() const;

    /// Active, enabled root canvases, lowest order first, scene order among equals.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    ~Canvas() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
