/*
 * Builds the ads debug screen in code and registers it as a prefab under a template name. Small
 * helpers create rows, labels, buttons, toggles and dropdowns. Build places them at fixed heights
 * on one panel and stores the widgets it must reach later in the DebugScreen component. Touches go
 * back to that component through member function pointers, so the component has to exist before
 * the first button or toggle is made. Register hands over the Build function and can be called
 * repeatedly.
 */
#include "sdk/ads/debug/brightfen_ads_debug_screen.h"

#include <string>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "sdk/ads/debug/debug_screen.h"
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"
#include "sdk/ads/debug/debug_screen_ad_unit_button.h"
#include "sdk/ads/debug/debug_screen_load_ad_button.h"
#include "sdk/core/debug_tools/debug_ui_building.h"

namespace bfn {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;

// Sizes are in the canvas scaler's reference units, not in device pixels.
constexpr float kMargin = 40.0f;
// Split in two between neighbours in a row: each side gives up half.
constexpr float kGap = 12.0f;
constexpr float kFontSize = 34.0f;
// Smaller than the normal text because several unit buttons share one row.
constexpr float kUnitFontSize = 24.0f;
const Color kBackground{0.09f, 0.10f, 0.13f, 0.97f};
const Color kInk{0.94f, 0.95f, 0.97f, 1.0f};
const Color kMessageInk{1.0f, 0.84f, 0.30f, 1.0f};
const Color kButton{0.22f, 0.40f, 0.70f, 1.0f};
const Color kUnitButton{0.20f, 0.24f, 0.31f, 1.0f};
const Color kField{0.20f, 0.24f, 0.31f, 1.0f};
const Color kBox{0.80f, 0.82f, 0.86f, 1.0f};
const Color kCheck{0.20f, 0.72f, 0.36f, 1.0f};

// A rectangle across a share of the screen's width, from `left` to `right`
// (0 to 1), `top` reference units below the screen's top edge.
SceneObject* Row(const std::string& name, SceneObject& parent, float top, float height, float left = 0.0f,
                 float right = 1.0f) {
    // Both anchors sit on the parent's top edge, so vertical offsets are negative: a top of 40 and
    // a height of 90 give offsets of -130 and -40.
    SceneObject* object = engine::CreateUIObject(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({left, 1.0f}, {right, 1.0f});
    // An edge of the screen gets the full margin and an inner edge half the gap. Cells of 0 to 0.7
    // and 0.7 to 1 thus start 40 from the left, end 40 from the right and stand 6 + 6 = 12 apart.
    // The comparison is exact, so outer edges must be passed as 0 and 1.
    const float leftInset = left == 0.0f ? kMargin : kGap / 2;
    const float rightInset = right == 1.0f ? kMargin : kGap / 2;
    rect->SetOffsetMin({leftInset, -top - height});
    rect->SetOffsetMax({-rightInset, -top});
    return object;
}

// A rectangle inside its parent, between two shares of its width.
SceneObject* Inside(const std::string& name, SceneObject& parent, float left, float right, float inset = 0.0f) {
    // Takes the parent's full height; the inset narrows it on the left and right only.
    return engine::CreateUIObject(name, &parent, {left, 0.0f}, {right, 1.0f}, {inset, 0.0f}, {-inset, 0.0f});
}

// The colour is always the normal ink; a caller that wants another one sets it on the returned
// text.
engine::Text* AddText(SceneObject& object, const std::string& value, float size = kFontSize,
                      TextAnchor alignment = TextAnchor::MiddleLeft) {
    return AddPlainText(object, value, size, kInk, alignment);
}

// An empty value makes a text that is still to be filled in, as the status lines of the screen do.
engine::Text* Label(const std::string& name, SceneObject& parent, float top, float height, float left, float right,
                    const std::string& value = {}) {
    return AddText(*Row(name, parent, top, height, left, right), value);
}

engine::Button* AddButton(SceneObject& object, const std::string& caption, Color color = kButton,
                          float size = kFontSize) {
    // The image comes first because the button needs it as its target graphic.
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The caption sits on a child object, not on the button's own, so code that wants to change it
    // must look among the children.
    AddText(*Inside("Label", object, 0.0f, 1.0f, 16.0f), caption, size, TextAnchor::MiddleCenter);
    return button;
}

template <typename Handler>
void OnClick(engine::Button& button, DebugScreen& screen, Handler handler) {
    // Holds a Ref and not the raw pointer, and asks for the target at each click; when that gives
    // null, the click does nothing.
    button.onClick.Add([ref = engine::Ref<DebugScreen>(&screen), handler] {
        if (DebugScreen* target = ref.Get()) (target->*handler)();
    });
}

// A box with a check mark and a caption; the whole row takes the touch.
engine::Toggle* AddToggle(const std::string& name, SceneObject& parent, float top, float left, float right,
                          const std::string& caption, DebugScreen& screen, void (DebugScreen::*handler)()) {
    SceneObject* row = Row(name, parent, top, 80.0f, left, right);
    // Invisible, but it gives the row a graphic of its full size for touches to land on.
    row->AddComponent<engine::Image>()->color = Color::clear();
    SceneObject* box = engine::CreateUIObject("Box", row);
    auto* boxRect = box->GetComponent<engine::RectTransform>();
    // Anchor and pivot are both at the left middle, so the box stays at the row's left edge
    // whatever the row's width.
    boxRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    boxRect->SetPivot({0.0f, 0.5f});
    boxRect->SetSizeDelta({56.0f, 56.0f});
    boxRect->SetAnchoredPosition({0.0f, 0.0f});
    box->AddComponent<engine::Image>()->color = kBox;
    SceneObject* check = engine::CreateUIObject("Checkmark", box);
    // A mark of 36 centred in the box of 56 leaves 10 units free on each side.
    check->GetComponent<engine::RectTransform>()->SetSizeDelta({36.0f, 36.0f});
    auto* mark = check->AddComponent<engine::Image>();
    mark->color = kCheck;
    // The mark is decoration and must not take touches itself.
    mark->raycastTarget = false;
    SceneObject* label = engine::CreateUIObject("Label", row);
    auto* labelRect = label->GetComponent<engine::RectTransform>();
    labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The caption starts at 76: the box's 56 plus a space of 20.
    labelRect->SetOffsetMin({76.0f, 0.0f});
    labelRect->SetOffsetMax({0.0f, 0.0f});
    AddText(*label, caption);

    auto* toggle = row->AddComponent<engine::Toggle>();
    // The toggle shows and hides this graphic to present its state.
    toggle->graphic = mark;
    // The new value is dropped, because the handlers take no arguments; a handler has to read the
    // state from the toggle stored in the screen.
    toggle->onValueChanged.Add([ref = engine::Ref<DebugScreen>(&screen), handler](bool) {
        if (DebugScreen* target = ref.Get()) (target->*handler)();
    });
    return toggle;
}

DebugScreenAdPlacementsDropdown* AddPlacements(const std::string& name, SceneObject& parent, float top,
                                               const std::string& caption) {
    // The caption takes the left 34 percent and the field the rest, at the same height.
    Label(name + "Caption", parent, top, 80.0f, 0.0f, 0.34f, caption);
    SceneObject* field = Row(name, parent, top, 80.0f, 0.34f, 1.0f);
    field->AddComponent<engine::Image>()->color = kField;
    auto* shown = AddText(*Inside("Label", *field, 0.0f, 0.88f, 20.0f), "");
    AddText(*Inside("Arrow", *field, 0.88f, 1.0f), "\u25BC", 28.0f, TextAnchor::MiddleCenter);
    auto* dropdown = field->AddComponent<engine::Dropdown>();
    // The dropdown writes the chosen option into this text, which is why it starts empty.
    dropdown->captionText = shown;
    dropdown->itemHeight = 80.0f;
    // Added last, when the Dropdown is already on the same object.
    return field->AddComponent<DebugScreenAdPlacementsDropdown>();
}

// Appends to the given list from left to right, so a button's index in the list matches its place
// in the row.
void AddUnitButtons(const std::string& name, SceneObject& parent, float top,
                    std::vector<engine::Ref<DebugScreenAdUnitButton>>& into) {
    for (int i = 0; i < BrightfenAdsDebugScreen::AdUnitButtonsPerKind; ++i) {
        // The float numerator avoids an integer division, which would give 0 for more than one
        // button. With 4 buttons the share would be 0.25, and the second cell would run from 0.25
        // to 0.5.
        const float share = 1.0f / BrightfenAdsDebugScreen::AdUnitButtonsPerKind;
        // Object names count from 1, while the loop and the list count from 0.
        SceneObject* cell = Row(name + std::to_string(i + 1), parent, top, 130.0f, share * static_cast<float>(i),
                                share * static_cast<float>(i + 1));
        // The caption is left empty here, and no click handler is attached.
        AddButton(*cell, "", kUnitButton, kUnitFontSize);
        into.emplace_back(cell->AddComponent<DebugScreenAdUnitButton>());
    }
}

DebugScreenLoadAdButton* AddLoadButton(const std::string& name, SceneObject& parent, float top, float left,
                                       float right, DebugScreen& screen, void (DebugScreen::*handler)()) {
    SceneObject* cell = Row(name, parent, top, 100.0f, left, right);
    // The caption starts empty; the returned component is what the screen keeps to reach this
    // button.
    OnClick(*AddButton(*cell, "", kButton, 30.0f), screen, handler);
    return cell->AddComponent<DebugScreenLoadAdButton>();
}

// A caption and the value the screen writes beside it.
engine::Text* Reading(const std::string& name, SceneObject& parent, float top, float left, float right,
                      const std::string& caption) {
    SceneObject* cell = Row(name, parent, top, 50.0f, left, right);
    AddText(*Inside("Caption", *cell, 0.0f, 0.55f), caption);
    SceneObject* value = Inside("Value", *cell, 0.55f, 1.0f);
    value->GetComponent<engine::RectTransform>()->SetOffsetMax({-kMargin, 0.0f});  // clear of the next caption
    return AddText(*value, "", kFontSize, TextAnchor::MiddleRight);
}

// Runs on the prefab's root. Everything visible goes on the panel, with fixed distances from the
// top, so a new row means shifting the rows below it by hand.
void Build(SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    // A fixed sorting order places the screen relative to other canvases.
    root.AddComponent<engine::Canvas>()->sortingOrder = BrightfenAdsDebugScreen::SortingOrder;
    // Sets the scale on which all the numbers below rest.
    engine::ReferenceResolution::Apply(*root.AddComponent<engine::CanvasScaler>());
    // Created before any widget, because the click and toggle handlers take a reference to it and
    // its fields are filled as the widgets are made.
    auto* screen = root.AddComponent<DebugScreen>();

    // Covers the game and keeps its touches from it.
    SceneObject* panel = engine::CreateUIObject("Panel", &root);
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    // Anchored to all four corners with zero offsets, so the panel fills the canvas at any size.
    panelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panelRect->SetOffsetMin({0.0f, 0.0f});
    panelRect->SetOffsetMax({0.0f, 0.0f});
    panel->AddComponent<engine::Image>()->color = kBackground;

    AddText(*Row("Title", *panel, 40.0f, 90.0f, 0.0f, 0.7f), "Ads Debug", 52.0f);
    OnClick(*AddButton(*Row(BrightfenAdsDebugScreen::CloseButtonName, *panel, 40.0f, 90.0f, 0.7f, 1.0f), "Close"),
            *screen, &DebugScreen::Close);

    // Three lines of 50 units directly below one another, filled in later by the screen.
    screen->packageVersionText = Label("PackageVersion", *panel, 150.0f, 50.0f, 0.0f, 1.0f);
    screen->currentPlatformText = Label("CurrentPlatform", *panel, 200.0f, 50.0f, 0.0f, 1.0f);
    screen->primaryMediationText = Label("PrimaryMediation", *panel, 250.0f, 50.0f, 0.0f, 1.0f);

    screen->idfa = Label("Idfa", *panel, 310.0f, 50.0f, 0.0f, 0.7f);
    screen->idfaStatus = Label("IdfaStatus", *panel, 360.0f, 50.0f, 0.0f, 0.7f);
    // At 100 units, the button spans the two lines of 50 to its left.
    OnClick(*AddButton(*Row(BrightfenAdsDebugScreen::IdfaButtonName, *panel, 310.0f, 100.0f, 0.7f, 1.0f), "IDFA"),
            *screen, &DebugScreen::IdfaButtonPressed);
    engine::Text* info = Label("InfoText", *panel, 420.0f, 50.0f, 0.0f, 1.0f);
    info->color = kMessageInk;
    // The line keeps its place but stays hidden until there is a message to show.
    info->sceneObject()->SetActive(false);
    screen->infoText = info;

    // Toggle rows are 90 apart and 80 high, which leaves 10 between them; two toggles share a row,
    // split at half the width.
    screen->mediationLogsToggle =
        AddToggle("MediationLogsToggle", *panel, 490.0f, 0.0f, 0.5f, "Mediation logs", *screen, &DebugScreen::MediationLogs);
    screen->fakeAdsEnabledToggle =
        AddToggle("FakeAdsToggle", *panel, 490.0f, 0.5f, 1.0f, "Fake ads", *screen, &DebugScreen::EnableFakeAds);
    screen->fakeAdsAutoLoadToggle = AddToggle("FakeAdsAutoLoadToggle", *panel, 580.0f, 0.0f, 0.5f, "Fake ads auto load",
                                              *screen, &DebugScreen::EnableFakeAdsAutoLoad);
    screen->freqRulesToggle =
        AddToggle("RulesBypassToggle", *panel, 580.0f, 0.5f, 1.0f, "Bypass pacing rules", *screen, &DebugScreen::SetRules);
    screen->metaTestModeToggle =
        AddToggle("MetaTestModeToggle", *panel, 670.0f, 0.0f, 0.5f, "Meta test mode", *screen, &DebugScreen::SetMetaTestMode);

    SceneObject* banner = Row(BrightfenAdsDebugScreen::BannerButtonName, *panel, 780.0f, 100.0f, 0.0f, 0.5f);
    engine::Button* bannerButton = AddButton(*banner, DebugScreen::ShowBannerAdButtonText);
    OnClick(*bannerButton, *screen, &DebugScreen::ToggleBannerAd);
    // AddButton returns the button only, so its caption is fetched from the child object to let
    // the screen change the text later.
    screen->toggleBannerAdsText = banner->GetComponentInChildren<engine::Text>(true);
    OnClick(*AddButton(*Row("MediationDebuggerButton", *panel, 780.0f, 100.0f, 0.5f, 1.0f), "Mediation Debugger"),
            *screen, &DebugScreen::ShowMediationDebugger);

    // These two handlers cover both loading and expiring, so the buttons have no fixed caption
    // here.
    screen->loadFakeAdInterstitialButton = AddLoadButton("FakeInterstitialButton", *panel, 900.0f, 0.0f, 0.5f, *screen,
                                                         &DebugScreen::LoadOrExpireFakeAdInterstitial);
    screen->loadFakeAdRewardedVideoButton = AddLoadButton("FakeRewardedVideoButton", *panel, 900.0f, 0.5f, 1.0f, *screen,
                                                          &DebugScreen::LoadOrExpireFakeAdRewardedVideo);

    // Each kind takes a dropdown row and a row of unit buttons: 1030 to 1110 and 1120 to 1250 for
    // interstitials, then the same layout 250 lower for rewarded videos.
    screen->interstitialAdPlacements = AddPlacements("InterstitialPlacements", *panel, 1030.0f, "Interstitial");
    AddUnitButtons("InterstitialAdUnit", *panel, 1120.0f, screen->interstitialAdButtons);
    screen->rewardedVideoAdPlacements = AddPlacements("RewardedVideoPlacements", *panel, 1280.0f, "Rewarded");
    AddUnitButtons("RewardedAdUnit", *panel, 1370.0f, screen->rewardedAdUnitButtons);

    // Four readings in two rows; the last one ends at 1590 + 50 = 1640 units below the top.
    screen->timeCounterText = Reading("TimeCounter", *panel, 1530.0f, 0.0f, 0.5f, "Counter");
    screen->timeNowText = Reading("TimeNow", *panel, 1530.0f, 0.5f, 1.0f, "Now");
    screen->timeCounterBeforeShowText = Reading("TimeCounterBeforeShow", *panel, 1590.0f, 0.0f, 0.5f, "Before show");
    screen->timeCounterAfterShowText = Reading("TimeCounterAfterShow", *panel, 1590.0f, 0.5f, 1.0f, "After show");
}

}  // namespace

void BrightfenAdsDebugScreen::Register() {
    // A second call leaves the first registration in place.
    if (engine::PrefabRegistry::IsRegistered(TemplateName)) return;
    // Passes Build as a function pointer and does not call it here.
    engine::PrefabRegistry::Register(TemplateName, engine::Prefab{TemplateName, &Build});
}

}  // namespace bfn
