/*
 * Fills a tile's debug label with short GUIDs and the letter's source. Start and the debug event
 * both lead to ScreenDebugEnabledChanged, which reads the flag, toggles the parents and redraws.
 */
#include "board/tiles/tile_debug_ctrl.h"

#include <string>

#include "board/model/tile_cell_data.h"
#include "board/tiles/tile.h"
#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "foundation/text/string_extensions.h"

namespace lexiburst {

namespace {

std::string ShortGuidOrDashes(const std::string& guid) {
    return guid.empty() ? std::string("---") : StringExtensions::ToShortGuid(guid);
}

}  // namespace

void TileDebugCtrl::OnEnable() {
    engine::Ref<TileDebugCtrl> self(this);
    subscriptions() += DebugEvents::OnScreenDebugEnabledChanged.Add([self] {
        if (self) self->ScreenDebugEnabledChanged();
    });
}

void TileDebugCtrl::ScreenDebugEnabledChanged() {
    // Reads the current state rather than an event argument, so Start can use the same path before
    // any change is raised.
    debugActive = DebugState::OnScreenDebugEnabled();
    for (const auto& parent : debugParents) {
        if (engine::SceneObject* object = parent.Get()) object->SetActive(debugActive);
    }
    RefreshDebugDisplay();
}

void TileDebugCtrl::RefreshDebugDisplay() {
    const Tile* owner = tile();
    engine::Text* label = debugText.Get();
    // Text is not updated while debugging is off; switching it on redraws it.
    if (!debugActive || !owner || !owner->TileData() || !label) return;
    const auto& data = owner->TileData();
    const auto cellData = data->cellData();
    // A tile with no cell record and no letter shows dashes for "c" and "source".
    std::string text;
    text += "c: " + ShortGuidOrDashes(cellData ? cellData->Guid : std::string()) + "\n";
    text += "t: " + ShortGuidOrDashes(data->Guid) + "\n";
    text += "source: " + (data->letterData ? data->letterData->source : std::string("---")) + "\n";
    label->text = std::move(text);
}

}  // namespace lexiburst
