// A HUD of about a hundred elements: a frame of layout, pointer events and
// drawing-list building, with the mouse moving over it.
#include "engine/graphics/Draw2D.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace eng;

constexpr int kPanels = 25;  // each an image, a filled bar, a text and a button: 100 elements

void BuildHud() {
    World& world = World::Get();
    world.Reset();
    UiScreen::SetSize({1280, 800});
    Object* root = world.CreateObject("HUD");
    root->AddComponent<Canvas>()->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    for (int i = 0; i < kPanels; ++i) {
        Object* panel = world.CreateObject("Panel " + std::to_string(i), root);
        auto& rect = RectTransform::Of(*panel);
        // Panels run along a diagonal, from -500, -300 to 460, 276. The step is smaller than a
        // panel, so neighbours overlap.
        rect.anchoredPosition = {-500.0f + 40.0f * i, -300.0f + 24.0f * i};
        rect.sizeDelta = {180, 60};
        panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.8f};
        Object* bar = world.CreateObject("Bar", panel);
        RectTransform::Of(*bar).sizeDelta = {160, 10};
        auto* fill = bar->AddComponent<Image>();
        fill->type = ImageType::Filled;
        fill->fillAmount = 0.5f;
        Object* label = world.CreateObject("Label", panel);
        RectTransform::Of(*label).sizeDelta = {160, 24};
        // Cyrillic and Japanese together make the text need glyphs well beyond Latin.
        label->AddComponent<Text>()->text = "Патроны 30/90 — 弾薬";
        Object* button = world.CreateObject("Button", panel);
        RectTransform::Of(*button).sizeDelta = {30, 30};
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    }
}

void HudFrame(benchmark::State& state) {
    BuildHud();
    float x = 0;
    for (auto _ : state) {
        // Sweeps across the screen in steps of 7: the pointer reaches 1281, then starts again at
        // 0.
        x = x > 1280 ? 0 : x + 7;
        // The move is queued before BeginFrame, and the world's frame comes last, so the interface
        // handles it in the same iteration.
        Input::Push(InputEvent::MouseMove({x, 400}, {7, 0}));
        Input::BeginFrame(0.016f);
        World::Get().Frame(0.016f);
        // Asking for the batches makes the sorted drawing list part of the measured work, although
        // nothing is rendered.
        benchmark::DoNotOptimize(Draw2D::SortedBatches().size());
        // Empties the list for the next iteration. Otherwise quads would pile up and each frame
        // would cost more than the last.
        Draw2D::Clear();
    }
    World::Get().Reset();
}
BENCHMARK(HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
