/*
 * Builds the tester's panel in code and registers the build function as a named template. The
 * function makes the canvas and its FakeAdScreen first, because every button is bound to that
 * screen when it is made. It then lays out backdrop, card, texts and buttons, and finally hands
 * the screen the parts it has to reach later.
 */
#include "sdk/ads/providers/fake/brightfen_ads_fake_screen.h"

#include <string>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "sdk/ads/providers/fake/fake_ad_screen.h"
#include "sdk/core/debug_tools/debug_ui_building.h"

namespace bfn {

namespace {

// A tester's panel: plain, high-contrast and plainly not a real ad.
const engine::Color kBackdrop{0.05f, 0.06f, 0.1f, 0.92f};
const engine::Color kCard{0.97f, 0.95f, 0.88f, 1.0f};
const engine::Color kInk{0.1f, 0.1f, 0.14f, 1.0f};
const engine::Color kCloseColor{0.3f, 0.62f, 0.35f, 1.0f};
const engine::Color kNoRewardColor{0.8f, 0.36f, 0.3f, 1.0f};
const engine::Color kClickColor{0.3f, 0.45f, 0.78f, 1.0f};
const engine::Color kLabelInk{1.0f, 1.0f, 1.0f, 1.0f};

engine::Text* AddText(engine::SceneObject& object, const std::string& value, float size, engine::Color color) {
    return AddPlainText(object, value, size, color, engine::TextAnchor::MiddleCenter);
}

// A button across the card at the given height band (bottom and top, from
// the card's bottom edge).
engine::SceneObject* AddButton(engine::SceneObject& card, const char* name, const std::string& caption, float bottom,
                               float top, engine::Color color, void (FakeAdScreen::*press)(),
                               FakeAdScreen& screen) {
    // Anchored along the card's bottom edge and inset by 80 on both sides, so on the 880 wide card
    // a button is 720 wide. Bottom 80 and top 220 make it 140 high.
    engine::SceneObject* object =
        engine::CreateUIObject(name, &card, {0.0f, 0.0f}, {1.0f, 0.0f}, {80.0f, bottom}, {-80.0f, top});
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // Holds a Ref and looks the screen up at each press, so a press after the screen is gone does
    // nothing. The method pointer lets one helper serve all three buttons.
    button->onClick.Add([ref = engine::Ref<FakeAdScreen>(&screen), press] {
        if (FakeAdScreen* target = ref.Get()) (target->*press)();
    });
    AddText(*engine::CreateUIObject("Label", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), caption,
            48.0f, kLabelInk);
    return object;
}

void Build(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->sortingOrder = BrightfenAdsFakeScreen::SortingOrder;
    engine::ReferenceResolution::Apply(*root.AddComponent<engine::CanvasScaler>());
    auto* screen = root.AddComponent<FakeAdScreen>();

    // Covers the game, and keeps its touches from the game below.
    engine::CreateUIObject("Backdrop", &root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f})
        ->AddComponent<engine::Image>()
        ->color = kBackdrop;
    // Centred on the canvas, 880 wide and 1120 high; the offsets of everything on the card are
    // measured against this size.
    engine::SceneObject* card =
        engine::CreateUIObject("Card", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-440.0f, -560.0f}, {440.0f, 560.0f});
    card->AddComponent<engine::Image>()->color = kCard;

    // Hangs from the card's top edge, from 80 to 240 below it. The placement text follows from 260
    // to 360, which leaves a gap of 20.
    auto* title = AddText(*engine::CreateUIObject(BrightfenAdsFakeScreen::AdTypeTextName, card, {0.0f, 1.0f},
                                                  {1.0f, 1.0f}, {40.0f, -240.0f}, {-40.0f, -80.0f}),
                          "Fake", 60.0f, kInk);
    title->fontStyle = engine::FontStyleBold;
    auto* placement = AddText(*engine::CreateUIObject(BrightfenAdsFakeScreen::PlacementTextName, card, {0.0f, 1.0f},
                                                      {1.0f, 1.0f}, {40.0f, -360.0f}, {-40.0f, -260.0f}),
                              "Placement:", 44.0f, kInk);

    // The three buttons take the bands 80 to 220, 300 to 440 and 520 to 660, with gaps of 80. The
    // placement text ends 760 above the card's bottom edge, so 100 stay free over the top button;
    // a fourth band of this size would overlap the text.
    AddButton(*card, BrightfenAdsFakeScreen::ClickButtonName, "Click ad", 520.0f, 660.0f, kClickColor,
              &FakeAdScreen::AdClicked, *screen);
    // Kept in a variable, unlike the other two buttons, because the screen needs a pointer to this
    // one.
    engine::SceneObject* noReward =
        AddButton(*card, BrightfenAdsFakeScreen::CloseWithNoRewardButtonName, "Close with no reward", 300.0f, 440.0f,
                  kNoRewardColor, &FakeAdScreen::CloseWithNoReward, *screen);
    AddButton(*card, BrightfenAdsFakeScreen::CloseButtonName, "Close", 80.0f, 220.0f, kCloseColor,
              &FakeAdScreen::Close, *screen);

    screen->adTypeInfoText = title;
    screen->placementInfoText = placement;
    screen->closeWithNoRewardButton = noReward;
}

}  // namespace

void BrightfenAdsFakeScreen::Register() {
    // Looks at the name alone, so a template registered earlier under the same name by other code
    // stays in place too.
    if (engine::PrefabRegistry::IsRegistered(TemplateName)) return;
    engine::PrefabRegistry::Register(TemplateName, engine::Prefab{TemplateName, &Build});
}

}  // namespace bfn
