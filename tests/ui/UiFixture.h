#pragma once
// A fresh world on a fixed 1280x800 screen, with ways to build UI trees in
// code and to drive the mouse and fingers frame by frame.
#include "engine/graphics/Draw2D.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "tests/support/WorldFixture.h"

namespace ui_testing {

class UiTest : public testing_support::WorldTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        WorldTest::SetUp();
        eng::UiScreen::SetSize({1280, 800});
        eng::Input::Reset();
        eng::Draw2D::Clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        eng::Input::Reset();
        eng::UiScreen::SetSize({0, 0});
        eng::Draw2D::Clear();
    }

    eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        eng::Object* o = world().CreateObject(name);
        auto* canvas = o->AddComponent<eng::Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    /// A child element with anchors and pivot at its centre unless given.
    eng::RectTransform& Element(eng::Object& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size) {
        eng::Object* o = world().CreateObject(name, &parent);
        auto& rect = eng::RectTransform::Of(*o);
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }
    eng::Image* ImageAt(eng::Object& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size,
                        eng::Color color = eng::Color::White()) {
        eng::RectTransform& rect = Element(parent, name, position, size);
        auto* image = rect.object().AddComponent<eng::Image>();
        image->color = color;
        return image;
    }

    /// One frame with the queued input.
    void Step() {
        eng::Input::BeginFrame(kFrame);
        world().Frame(kFrame);
        eng::Draw2D::Clear();
    }
    void MouseTo(eng::Vec2 at) {
        eng::Input::Push(eng::InputEvent::MouseMove(at, at - mouse_));
        mouse_ = at;
        Step();
    }
    void MouseButton(bool down) {
        eng::Input::Push(eng::InputEvent::MouseButton(0, down));
        Step();
    }
    void ClickAt(eng::Vec2 at) {
        MouseTo(at);
        MouseButton(true);
        MouseButton(false);
    }
    /// Screen pixels of a canvas laid out at the centre of the 1280x800 screen.
    static eng::Vec2 Centre(eng::Vec2 offset = {0, 0}) { return eng::Vec2(640, 400) + offset; }

private:
    eng::Vec2 mouse_{0, 0};
};

}  // namespace ui_testing
