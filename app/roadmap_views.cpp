/*
 * Builds the roadmap's screen pieces as scene objects in code: a bar for the menu, a bar for a
 * panel, the unlock popup, and the popup's step in a flow. The bars and the popup share
 * AddBarParts for their slots, track and text; BuildBar adds the progress control that the popup
 * does without. The builders create objects, set fields and hook callbacks, and the controllers
 * they attach do their work later. Sibling order matters here, since later siblings draw over
 * earlier ones.
 */
#include "app/roadmap_views.h"

#include <memory>
#include <span>
#include <vector>
#include <string>

#include "engine/media/lazy_sprite_atlas.h"
#include "app/particle_images_ctrl.h"
#include "engine/core/log.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/media/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "foundation/widgets/fill_progress_bar_ctrl.h"
#include "meta/progress/roadmap_ctrl.h"
#include "meta/progress/roadmap_item_unlock_main_menu_flow_item_ctrl.h"
#include "meta/progress/roadmap_target_display_ctrl.h"
#include "meta/progress/roadmap_unlock_ui_panel.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/play_particle_system_with_text_mesh.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst::app {

namespace {

engine::LazySpriteAtlas roadmapArt{"Sprites/roadmap"};

constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.82f};
constexpr engine::Color OnFrameColor{0.2f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color TitleColor{0.86f, 0.5f, 0.08f, 1.0f};
// Side of a square icon slot. AddBarParts derives both the track's length and the slots' positions
// from it, so a change here moves them together.
constexpr float kSlot = 150.0f;
// Sets both the particles in one title burst and the images made to draw them, so a burst does not
// outnumber its images.
constexpr int kSparkleImages = 24;

// The returned display belongs to the slot object; callers only keep the pointer so that a
// controller can set the icon through it.
RoadmapTargetDisplayCtrl* AddSlot(engine::SceneObject& parent, const char* name, engine::Vector2 at) {
    engine::SceneObject* slot = ui::Centered(name, &parent, {kSlot, kSlot}, at);
    ui::AddImage(*slot, engine::Color::white(), roadmapArt.Get("roadmap_slot"))->raycastTarget = false;
    engine::SceneObject* icon = ui::Fill("Icon", slot, 22.0f);
    engine::Image* image = ui::AddImage(*icon, engine::Color::white());
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Nothing shows in the slot until a mechanic is set.
    image->SetEnabled(false);
    auto* display = slot->AddComponent<RoadmapTargetDisplayCtrl>();
    display->targetImage = image;
    display->targetParent = icon;
    return display;
}

// The track with its fill and the "n/m" text, between two icon slots.
struct BarParts {
    RoadmapTargetDisplayCtrl* previous = nullptr;
    RoadmapTargetDisplayCtrl* next = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* text = nullptr;
};

// The pointers returned refer to components owned by the objects under `parent`, so callers copy
// them into a controller and drop the struct. `width` is the whole span including both slots, and
// has to exceed 2 * 150 - 40 = 260 for the track to have any length.
BarParts AddBarParts(engine::SceneObject& parent, float width) {
    BarParts parts;
    // The extra 40 tucks 20 units of track under each slot, so no gap shows between them. At width
    // 700 the track is 700 - 300 + 40 = 440 long and reaches 220 from the centre, while a slot
    // centred at 275 begins at 200.
    const float track = width - 2.0f * kSlot + 40.0f;
    engine::SceneObject* trackObject = ui::Centered("Track", &parent, {track, 64.0f});
    ui::AddImage(*trackObject, engine::Color::white(), roadmapArt.Get("roadmap_track"))->raycastTarget = false;
    engine::SceneObject* fillObject = ui::Fill("Fill", trackObject, 4.0f);
    parts.fill = ui::AddImage(*fillObject, engine::Color::white(), roadmapArt.Get("roadmap_fill"));
    parts.fill->raycastTarget = false;
    parts.fill->type = engine::Image::Type::Filled;
    parts.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Full is the starting state. The popup keeps it, while in a bar this same object is handed to
    // the progress control.
    parts.fill->SetFillAmount(1.0f);
    parts.text = ui::AddText(*ui::Fill("Progress", trackObject), "", 40.0f);
    // Added after the track, so that the slots cover its ends.
    parts.previous = AddSlot(parent, "Previous", {-(width - kSlot) * 0.5f, 0.0f});
    parts.next = AddSlot(parent, "Next", {(width - kSlot) * 0.5f, 0.0f});
    return parts;
}

// A bar is filled in while switched off, so its parts are set when it wakes
// and it stays hidden until its first refresh.
template <typename Bar>
Bar* BuildBar(engine::SceneObject& parent, engine::Vector2 size, engine::Vector2 at) {
    engine::SceneObject* root = ui::Centered("Roadmap", &parent, size, at);
    root->SetActive(false);
    auto* bar = root->AddComponent<Bar>();
    engine::SceneObject* visuals = ui::Fill("Visuals", root);
    // The bar component sits on the root and what it shows on a child, so hiding the visuals
    // leaves the bar's own object active and able to refresh.
    bar->visuals = visuals;
    const BarParts parts = AddBarParts(*visuals, size.x);
    bar->previousTargetDisplay = parts.previous;
    bar->nextTargetDisplayCtrl = parts.next;
    auto* progress = visuals->AddComponent<FillProgressBarCtrl>();
    progress->barTargetObject = parts.fill->sceneObject();
    // These ends are the fill amounts of an empty and a full image.
    progress->barValueAtStart = 0.0f;
    progress->barValueAtEnd = 1.0f;
    progress->progressText = parts.text;
    progress->tweenDuration = 0.4f;
    bar->progressBarCtrl = progress;
    root->SetActive(true);
    return bar;
}

// Creates an idle particle system whose particles are drawn by UI images. Looping and play on
// awake are both off, so it waits for the component that the caller hands it to.
engine::ParticleSystem* AddTitleSparkle(engine::SceneObject& title) {
    engine::SceneObject* object = ui::Fill("Sparkles", &title);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.1f;
    system->main.playOnAwake = false;
    system->main.startLifetime = engine::MinMaxCurve::Between(0.7f, 1.3f);
    system->main.startSpeed = engine::MinMaxCurve::Between(10.0f, 60.0f);
    system->main.startSize = engine::MinMaxCurve::Between(26.0f, 48.0f);
    // There is no steady emission: all the particles come from the single burst at time 0.
    system->emission.rateOverTimeMultiplier = 0.0f;
    system->emission.bursts = {{0.0f, kSparkleImages}};
    system->shape.randomDirectionAmount = 1.0f;
    system->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    // The colour shifts from white to pale yellow over the whole life, while alpha holds at 1 for
    // the first half and then falls to 0. A spark that lives 1.0 s starts to fade at 0.5 s.
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color{1.0f, 0.9f, 0.5f, 1.0f}, 1.0f}},
                 {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
    system->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    auto* mirror = object->AddComponent<ParticleImagesCtrl>();
    mirror->system = system;
    // The images are made up front and disabled, so no stray spark sits on the title before the
    // first burst.
    for (int i = 0; i < kSparkleImages; ++i) {
        engine::SceneObject* spark = ui::Centered("Spark" + std::to_string(i), object, {32.0f, 32.0f});
        engine::Image* image = ui::AddImage(*spark, engine::Color::white(), roadmapArt.Get("roadmap_sparkle"));
        image->raycastTarget = false;
        image->SetEnabled(false);
        mirror->images.emplace_back(image);
    }
    return system;
}

// The flight's layer: the icon's copy rides in it, bounced by the authored
// sequence, then flown along an arc to the Play button.
void AddFlyLayer(RoadmapUnlockUIPanel& panel, engine::SceneObject& object) {
    engine::SceneObject* layer = ui::Fill("FlyLayer", &object);
    // The layer stays off while its sequencer and flight are attached and filled in, and wakes at
    // the end with its fields in place.
    layer->SetActive(false);
    panel.flyUnlockSequencer = SequenceResourceLoader::Attach(*layer, AuthoredSequences::RoadmapUnlockFly);
    auto* fly = layer->AddComponent<FlyItemToHudCtrl>();
    auto arc = std::make_shared<ArcPathTweenData>();
    arc->duration = 0.8f;
    arc->easeType = EaseUtils::EaseType::InOutSine;
    arc->arcWidth = 320.0f;
    fly->pathData = arc;
    auto pulse = std::make_shared<PulseScaleToTargetTweenData>();
    pulse->pulseScale = {1.25f, 1.25f, 1.0f};
    pulse->targetScale = {0.35f, 0.35f, 1.0f};
    // Same length as the arc, so that when both start together the copy reaches its final scale of
    // 0.35 just as it lands.
    pulse->duration = 0.8f;
    fly->pulseScaleToTargetData = pulse;
    panel.flyCopyParent = layer;
    panel.flyUnlockCtrl = fly;
    layer->SetActive(true);
}

}  // namespace

void BuildLobbyRoadmapBar(engine::SceneObject& canvas) {
    // Under the top bar, clear of the avatar, over the top of the path.
    engine::SceneObject* strip =
        ui::Rect("RoadmapStrip", &canvas, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -500.0f}, {0.0f, -330.0f});
    // The strip runs from 330 to 500 units below the canvas's top, which gives it the bar's height
    // of 170; change the two together.
    auto* bar = BuildBar<RoadmapLobbyCtrl>(*strip, {700.0f, 170.0f}, {0.0f, 0.0f});
    // A plate behind it, so the path beneath does not show through.
    engine::SceneObject* plate = ui::Centered("Plate", bar->visuals.Get(), {620.0f, 110.0f});
    // Created last, the plate would otherwise cover the bar. As a child of the visuals it also
    // hides and shows with them.
    plate->SetAsFirstSibling();
    ui::AddImage(*plate, engine::Color{0.1f, 0.12f, 0.2f, 0.92f})->raycastTarget = false;
}

void BuildGameRoadmapBar(UIPanelCtrl& panel) {
    // Over the panel's frame, on its dim.
    auto* bar = BuildBar<RoadmapGameCtrl>(*panel.sceneObject(), {860.0f, 170.0f}, {0.0f, 740.0f});
    // The callback holds a Ref instead of a raw pointer, because the panel can outlive the bar;
    // once the bar is gone the callback does nothing.
    panel.onShow.Add([target = engine::Ref<RoadmapGameCtrl>(bar)] {
        if (RoadmapGameCtrl* live = target.Get()) live->CheckAndGetConfig();
    });
}

void BuildRoadmapUnlockPanel(engine::SceneObject& panels) {
    engine::SceneObject* object = ui::Fill("RoadmapUnlockPanel", &panels);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // The whole popup is the tap to continue.
    engine::Image* dim = ui::AddImage(*ui::Fill("RoadmapTapToContinue", object), DimColor);
    // The images laid over the dim have their raycast target off, so a tap on them still reaches
    // this button. An image added to the popup needs the same, or it blocks the tap where it lies.
    dim->raycastTarget = true;
    auto* tap = dim->sceneObject()->AddComponent<engine::Button>();
    auto* panel = object->AddComponent<RoadmapUnlockUIPanel>();
    panel->tapToContinueButton = tap;

    engine::SceneObject* frame = ui::Centered("Frame", object, {860.0f, 1120.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"))->raycastTarget = false;
    ui::AddText(*ui::Centered("Header", frame, {780.0f, 110.0f}, {0.0f, 420.0f}), "New mechanic!", 64.0f)->color =
        OnFrameColor;

    engine::SceneObject* glow = ui::Centered("Glow", frame, {440.0f, 440.0f}, {0.0f, 170.0f});
    ui::AddImage(*glow, engine::Color::white(), roadmapArt.Get("roadmap_glow"))->raycastTarget = false;
    // Shares the glow's centre and comes after it, so the 260-unit icon draws over the 440-unit
    // glow.
    engine::SceneObject* iconParent = ui::Centered("UnlockedIconParent", frame, {260.0f, 260.0f}, {0.0f, 170.0f});
    engine::Image* icon = ui::AddImage(*ui::Fill("UnlockedIcon", iconParent), engine::Color::white());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    panel->unlockedIconParent = iconParent;
    panel->unlockedIcon = icon;

    engine::SceneObject* title = ui::Centered("UnlockedName", frame, {780.0f, 130.0f}, {0.0f, -50.0f});
    engine::Text* name = ui::AddText(*title, "", 96.0f);
    name->color = TitleColor;
    panel->unlockedNameText = name;
    // The sparkles take their shape from the title's own text, so they follow whichever name is
    // shown.
    auto* sparkles = title->AddComponent<PlayParticleSystemWithTextMesh>();
    sparkles->sourceForMeshData = name;
    sparkles->shapesForMeshEmission = {ParticleBurstData{AddTitleSparkle(*title), 3, true}};
    panel->unlockedNameTextSparkles = sparkles;

    // The stretch of the roadmap just finished, full.
    engine::SceneObject* roadmap = ui::Centered("Roadmap", frame, {760.0f, 160.0f}, {0.0f, -250.0f});
    // No FillProgressBarCtrl is attached here, so the fill keeps the amount of 1 that AddBarParts
    // gave it.
    const BarParts parts = AddBarParts(*roadmap, 760.0f);
    panel->previousTargetDisplay = parts.previous;
    panel->unlockedTargetDisplayCtrl = parts.next;
    panel->previousRoadmapText = parts.text;

    engine::Text* hint = ui::AddText(*ui::Centered("TapToContinue", frame, {780.0f, 80.0f}, {0.0f, -440.0f}),
                                     "tap to continue", 48.0f);
    hint->color = OnFrameColor;
    // Added after the frame, so the flying copy draws above the rest of the popup.
    AddFlyLayer(*panel, *object);
    // For scripted checks, which wait on the log.
    panel->onShow.Add([] { engine::Log::Info("[Roadmap] Unlock popup shown"); });
    panel->onPop.Add([] { engine::Log::Info("[Roadmap] Unlock popup closed"); });
    object->SetActive(false);
}

void AddRoadmapUnlockFlowItem(engine::SceneObject& flow) {
    auto* item = flow.AddComponent<RoadmapItemUnlockMainMenuFlowItemCtrl>();
    // The step goes to the end of the list, so its place depends on when this is called relative
    // to other steps. The FlowCtrl has to be on `flow` already, or the component is created
    // without being listed.
    if (auto* ctrl = flow.GetComponent<FlowCtrl>()) ctrl->flows.emplace_back(item);
}

}  // namespace lexiburst::app
