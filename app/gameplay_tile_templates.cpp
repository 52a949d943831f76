#include "app/gameplay_tile_templates.h"

#include "app/board_art.h"
#include "app/gameplay_clear_preview.h"
#include "app/gameplay_mechanic_parts.h"
#include "app/gameplay_tile_effects.h"
#include "app/gameplay_trace_visuals.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "board/tiles/cell_parts.h"
#include "board/tiles/default_tile_highlighter_instance_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_clear_ctrl.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "board/tiles/tile_debug_ctrl.h"
#include "board/tiles/tile_flipper_ctrl.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "debug/on_screen/on_screen_debug_enabler_ctrl.h"
#include "engine/math/rect.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/tutorial/tutorial_tile_back_ctrl.h"
#include "presentation/tweens/tween_records.h"
#include "presentation/visual_data/visual_data_reader.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "presentation/tile_visuals/object_state_ctrl.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "round/missions/tile_mission_matching_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr float PixelsPerUnit = 100.0f;
constexpr std::string_view TileFlipDatabase = "VisualData/tile_flip_database";
constexpr engine::Color SlotColor{0.16f, 0.19f, 0.27f, 1.0f};
constexpr engine::Color BodyColor{0.96f, 0.91f, 0.78f, 1.0f};
constexpr engine::Color BackColor{0.36f, 0.42f, 0.58f, 1.0f};
constexpr engine::Color TutorialBackColor{0.95f, 0.68f, 0.3f, 1.0f};
constexpr engine::Color LetterColor{0.12f, 0.1f, 0.08f, 1.0f};

// A square of plain colour `side` units wide: a texture without an image
// draws as its sprite renderer's colour.
std::shared_ptr<engine::Sprite> Square(const std::string& name, float side) {
    const int pixels = static_cast<int>(side * PixelsPerUnit);
    auto texture = std::make_shared<engine::Texture2D>(pixels, pixels);
    texture->name = name;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect{0.0f, 0.0f, static_cast<float>(pixels), static_cast<float>(pixels)}, {0.5f, 0.5f},
        PixelsPerUnit);
    sprite->name = name;
    return sprite;
}

// One controller slot per mechanic kind that sits on this kind of item, in
// the order the board tells them; each mechanic's own drawing fills its slot.
void AddMechanicSlots(GridItemMechanicsParentCtrl& parent, std::initializer_list<MechanicType> kinds) {
    parent.objectStateCtrl = parent.sceneObject()->AddComponent<ObjectStateCtrl>();
    for (MechanicType kind : kinds) parent.mechanicControllers.push_back({kind, nullptr});
    parent.BuildMechanicControllerDictionary();
}

// The board's drawing of that name, tinted by `artTint`; without the art, a
// plain square `side` units wide in `fallbackColor`, so the board stays
// readable.
engine::SpriteRenderer* AddArt(engine::SceneObject& parent, const std::string& name, const char* art, float side,
                               engine::Color fallbackColor, int order, engine::Color artTint = engine::Color::white()) {
    auto* object = engine::SceneObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = BoardArt::Get(art);
    renderer->color = renderer->sprite ? artTint : fallbackColor;
    if (!renderer->sprite) renderer->sprite = Square(name, side);
    renderer->sortingOrder = order;
    return renderer;
}

engine::Text* AddLabel(engine::SceneObject& parent, const std::string& name, float size, engine::TextAnchor alignment,
                       engine::Vector3 at, int order) {
    auto* object = engine::SceneObject::Create(name, &parent);
    object->transform().localPosition = at;
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = size;
    text->font = "DejaVuSans-Bold";
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = LetterColor;
    text->raycastTarget = false;
    text->sortingOrder = order;
    return text;
}

// One frame of the traced tile, shown in one word state and painted in it.
HighlightContainer HighlightFrame(engine::SceneObject& front, WordState state, const std::string& name) {
    engine::SpriteRenderer* sprite =
        AddArt(front, name, "tile_highlight", 0.9f, engine::Color::white(), BoardSortingOrders::TileHighlight);
    auto* frame = sprite->sceneObject()->AddComponent<DefaultTileHighlighterInstanceCtrl>();
    frame->tileHighlight = sprite;
    sprite->sceneObject()->SetActive(false);
    HighlightContainer container;
    container.configState = state;
    container.matchedStates = {state};
    container.instanceCtrls.emplace_back(frame);
    return container;
}

// The tile's turns, as authored in the tile flip database; a record the
// database lacks leaves the flipper's own.
void UseAuthoredFlips(TileFlipperCtrl& flipper) {
    const auto read = VisualDataReader::ReadDatabase(TileFlipDatabase);
    VisualDataReader::LogErrors(read.errors);
    if (!read.database) return;
    auto take = [&](std::string_view id, auto& into) {
        using Record = std::remove_reference_t<decltype(into)>;
        if (auto record = std::dynamic_pointer_cast<Record>(read.database->GetVisualData(id))) into = *record;
    };
    take("FlipToFront", flipper.flipToFrontTweenData);
    take("FlipToBack", flipper.flipToBackTweenData);
    take("FlipScale", flipper.scaleTweenData);
}

// The tile's debug label (its GUIDs and letter source) in the top-left
// corner. TileDebugCtrl shows it by the on-screen debug flag; the gate
// around it opens only in debug mode as well, so a flag stored in debug
// mode never shows it to a player.
void AddTileDebugLabel(engine::SceneObject& object, engine::SceneObject& front) {
    auto* gate = engine::SceneObject::Create("DebugGate", &front);
    gate->SetActive(false);
    auto* enabler = object.AddComponent<OnScreenDebugEnablerCtrl>();
    enabler->checkPeriodically = false;
    enabler->debugObjects = {engine::Ref<engine::SceneObject>(gate)};
    auto* labelParent = engine::SceneObject::Create("DebugLabel", gate);
    labelParent->SetActive(false);
    engine::Text* label = AddLabel(*labelParent, "DebugText", 0.09f, engine::TextAnchor::UpperLeft,
                                   {-0.42f, 0.42f, 0.0f}, BoardSortingOrders::TileDebugText);
    label->font = "DejaVuSans";
    label->richText = false;
    auto* debug = object.AddComponent<TileDebugCtrl>();
    debug->debugParents = {engine::Ref<engine::SceneObject>(labelParent)};
    debug->debugText = label;
}

void BuildTile(engine::SceneObject& object) {
    // The jostle pushes this, so it never fights the fall and flips that
    // move the display.
    auto* jostle = engine::SceneObject::Create("Jostle", &object);
    auto* display = engine::SceneObject::Create("Display", jostle);
    auto* front = engine::SceneObject::Create("Front", display);
    auto* back = engine::SceneObject::Create("Back", display);
    // The back faces the other way, so it shows once the display has turned over.
    back->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    AddArt(*back, "TileBack", "tile_back", 0.9f, BackColor, BoardSortingOrders::TileBack);
    // The tutorial's warmer back, over the usual one while the tutorial asks for it.
    engine::SpriteRenderer* tutorialBack = AddArt(*back, "TutorialTileBack", "tile_back", 0.9f, TutorialBackColor,
                                                  BoardSortingOrders::TutorialTileBack, TutorialBackColor);
    tutorialBack->sceneObject()->SetActive(false);
    engine::SpriteRenderer* body =
        // The face is drawn in greys: the tile's colour (this one until the
        // colour settings repaint it) gives it its hue.
        AddArt(*front, "TileBody", "tile_face", 0.9f, BodyColor, BoardSortingOrders::TileBody, BodyColor);

    auto* highlight = object.AddComponent<TileHighlightCtrl>();
    highlight->highlightContainers = {HighlightFrame(*front, WordState::PartiallyCorrect, "HighlightPartial"),
                                      HighlightFrame(*front, WordState::Correct, "HighlightCorrect"),
                                      HighlightFrame(*front, WordState::Incorrect, "HighlightIncorrect")};
    engine::Text* letter = AddLabel(*front, "Letter", 0.62f, engine::TextAnchor::MiddleCenter,
                                    {0.0f, 0.02f, 0.0f}, BoardSortingOrders::TileLetter);
    engine::Text* score = AddLabel(*front, "Score", 0.22f, engine::TextAnchor::MiddleCenter,
                                   {0.3f, -0.3f, 0.0f}, BoardSortingOrders::TileScore);

    object.AddComponent<TileSelectedAnimationCtrl>()->moveRoot = jostle;
    auto* hint = object.AddComponent<TileHintCtrl>();
    hint->targets = {engine::Ref<engine::SceneObject>(display)};
    hint->scaleInTweenData = ScaleTweenData{};
    hint->scaleInTweenData->duration = 0.2f;
    hint->scaleInTweenData->easeType = EaseUtils::EaseType::Linear;
    hint->scaleInTweenData->targetScale = engine::Vector3(1.15f, 1.15f, 1.0f);
    hint->scaleOutTweenData = ScaleTweenData{};
    hint->scaleOutTweenData->duration = 0.2f;
    hint->scaleOutTweenData->easeType = EaseUtils::EaseType::Linear;
    auto* colors = object.AddComponent<TileColourVisualCtrl>();
    colors->tileBackground = body;
    AddTileClearTint(*front, *colors);
    // Sound-config ids of the packaged sound database.
    object.AddComponent<TileMoverCtrl>()->tileLandAudio = "TileLand";
    auto* flipper = object.AddComponent<TileFlipperCtrl>();
    flipper->tileTurnAudio = "TileFlip";
    flipper->frontParent = front;
    flipper->backParent = back;
    flipper->visualParent = display;
    UseAuthoredFlips(*flipper);
    // After the flipper: it listens to the turns to the front.
    object.AddComponent<TutorialTileBackCtrl>()->tutorialTileBackParent = tutorialBack->sceneObject();
    ConfigureTilePopOff(*object.AddComponent<TilePopOffCtrl>(), *display);
    // A tile that starts or stops serving a mission takes on its colours;
    // at a level load at once, later with a fade.
    object.AddComponent<TileMissionMatchingCtrl>()->MissionsMatchedRefreshed.Add(
        [colors = engine::Ref<TileColourVisualCtrl>(colors)](bool fromLevelConfigLoad) {
            if (colors) colors->RefreshDisplay(!fromLevelConfigLoad);
        });
    object.AddComponent<TileClearCtrl>();
    AddTileDebugLabel(object, *front);
    object.AddComponent<TileLevelCelebrationCtrl>()->tileVisualRoot = display;
    auto* mechanics = object.AddComponent<TileMechanicsParentCtrl>();
    AddMechanicSlots(*mechanics, {MechanicType::ExtraMove, MechanicType::Box, MechanicType::Apple,
                                  MechanicType::LetterApple, MechanicType::Butterfly});
    AddTileMechanics(object, *front, *mechanics);
    auto* letters = object.AddComponent<LetterController>();
    letters->letterTexts.emplace_back(letter);
    letters->scoreTexts.emplace_back(score);
    object.AddComponent<FlyItemToHudCtrl>();
    object.AddComponent<Tile>()->displayParent = display;
}

void BuildCell(engine::SceneObject& object) {
    AddArt(object, "Slot", "cell", 0.96f, SlotColor, BoardSortingOrders::CellSlot);
    // Touching colliders: a finger anywhere on the board is over some cell;
    // the tracing input still asks for it to be near the cell's centre.
    object.AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    // What the cell holds, so its pop lifts the tile without moving the cell.
    auto* contents = engine::SceneObject::Create("Contents", &object);
    AddCellParts(object);
    object.GetComponent<TileCell>()->cellContentsParent = contents;
    ConfigureCellPop(*object.GetComponent<CellAnimationCtrl>(), *contents);
    AddCellClearHighlight(object);
    AddMechanicSlots(*object.GetComponent<CellMechanicsParentCtrl>(),
                     {MechanicType::Multiplier, MechanicType::Ice, MechanicType::Blocked, MechanicType::Scanner,
                      MechanicType::Camera});
    AddCellMechanics(object, *object.GetComponent<CellMechanicsParentCtrl>());
}

}  // namespace

engine::Prefab GameplayCellTemplate() { return engine::Prefab{"TileCell", BuildCell}; }

engine::Prefab GameplayTileTemplate() { return engine::Prefab{"Tile", BuildTile}; }

}  // namespace lexiburst::app
