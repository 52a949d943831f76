/*
 * Assembles the objects that make up a playable board and hands them their shared parts. The tile
 * pool, manager and generator come first, then the word finder and hint, and last the input, which
 * needs the clear preview. The layout must already be built, because its camera and positioning
 * are passed straight on.
 */
#include "app/gameplay_board.h"

#include <memory>
#include <string>
#include <utility>

#include "app/gameplay_clear_preview.h"
#include "app/gameplay_tile_templates.h"
#include "app/gameplay_trace_visuals.h"
#include "app/scene_object_builder.h"
#include "board/clearing/board_clearing_ctrl.h"
#include "board/generation/board_generator.h"
#include "board/hints/board_hint_ctrl.h"
#include "board/hints/board_word_finder_ctrl.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/invisible_hand/generator_invisible_hand_link.h"
#include "board/letters/letter_factory.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "engine/scene/scene_object.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "presentation/board_layout/board_positioning_ctrl.h"

namespace lexiburst::app {

void BuildGameplayBoard(const GameplayBoardLayout& layout) {
    CreateObject("TilePool", [](engine::SceneObject& o) {
        auto* pool = o.AddComponent<TilePoolCtrl>();
        pool->poolConfig->template_ = GameplayTileTemplate();
        pool->poolConfig->container = &o;
    });

    // One factory serves both the manager and the generator, and the shared pointer keeps it alive
    // for as long as either holds it.
    auto letterFactory = std::make_shared<LetterFactory>();
    engine::SceneObject* grid = engine::SceneObject::Create("Grid");
    CreateObject("BoardManager", [&](engine::SceneObject& o) {
        auto* manager = o.AddComponent<BoardManager>();
        manager->tileCellTemplate = GameplayCellTemplate();
        manager->gridParent = grid;
        manager->letterFactory = letterFactory;
        manager->boardPositioningCtrl = layout.positioning;
        o.AddComponent<BoardClearingCtrl>();
    });
    CreateObject("BoardGenerator", [&](engine::SceneObject& o) {
        // Unseeded here: its draws come from AppState's generator, seeded at
        // start-up (and by --seed).
        auto* generator = o.AddComponent<BoardGenerator>();
        generator->letterFactory = letterFactory;
        InvisibleHandWorker::Options options;
        // The clock is copied when the board is built, so a run that steps its own time has to set
        // GameplayBoardClock::invisibleHand before this call; a later change does not reach these
        // options.
        options.clock = GameplayBoardClock::invisibleHand;
        GeneratorInvisibleHandLink::Install(*generator, std::move(options));
    });
    CreateObject("BoardWordFinder", [](engine::SceneObject& o) { o.AddComponent<BoardWordFinderCtrl>(); });
    CreateObject("BoardHint", [](engine::SceneObject& o) { o.AddComponent<BoardHintCtrl>(); });
    // Built ahead of the input object because the lambda below captures the pointer by value.
    ClearPreviewCtrl* preview = BuildClearPreview();
    CreateObject("TileInput", [camera = layout.camera, preview](engine::SceneObject& o) {
        auto* input = o.AddComponent<GameplayTileInputManager>();
        input->_camera = camera;
        input->previewCtrl = preview;
        // Takes the input component by reference, so it comes after the component has been added.
        AddTraceLineAndJostle(o, *input);
        // The drag ladder rises in pitch, one sound-config id per rung.
        std::string* ladder[] = {&input->tileDrag01, &input->tileDrag02, &input->tileDrag03, &input->tileDrag04,
                                 &input->tileDrag05, &input->tileDrag06, &input->tileDrag07, &input->tileDrag08,
                                 &input->tileDrag09, &input->tileDrag10};
        // Ids are padded to two digits: rung 0 gives "TileDrag0" plus "1", so "TileDrag01", and
        // rung 9 gives "TileDrag" plus "10", so "TileDrag10". The array above must stay in rising
        // order, or the ids land in the wrong fields.
        for (int rung = 0; rung < 10; ++rung)
            *ladder[rung] = (rung < 9 ? "TileDrag0" : "TileDrag") + std::to_string(rung + 1);
    });
}

}  // namespace lexiburst::app
