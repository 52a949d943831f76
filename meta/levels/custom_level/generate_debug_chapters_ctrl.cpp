/*
 * Fills the shared custom level collection from two packaged packs when the object wakes. Each
 * pack is loaded, split into lines and read as level records, and a pack that fails leaves the
 * other one unaffected.
 */
#include "meta/levels/custom_level/generate_debug_chapters_ctrl.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/level_pack_reading.h"
#include "round/level/level_state.h"

namespace lexiburst {

namespace {

void AppendLevels(const std::string& resource) {
    if (resource.empty()) return;
    std::optional<std::string> text;
    try {
        text = engine::Resources::LoadText(resource);
    } catch (const std::exception& e) {
        engine::Log::Warning("[GenerateDebugChaptersCtrl] \"" + resource + "\" cannot be read: " + e.what());
        return;
    }
    if (!text) {
        engine::Log::Warning("[GenerateDebugChaptersCtrl] No debug levels at \"" + resource + "\"");
        return;
    }
    const LevelPackReading reading = ReadLevelPackLines(SplitLevelPackLines(*text));
    for (const LevelPackLineFailure& failure : reading.failures) {
        engine::Log::Error("[GenerateDebugChaptersCtrl] \"" + resource + "\" line " + std::to_string(failure.line + 1) +
                           " is not a level record: " + failure.message);
    }
    auto& collection = CustomLevelsState::customLevelCollection().levels;
    // Only the level record goes into the collection; the wrapper's hash, bank id and number are
    // left behind.
    for (const auto& wrapper : reading.wrappers)
        if (wrapper) collection.push_back(wrapper->Data);
}

}  // namespace

void GenerateDebugChaptersCtrl::Awake() {
    // Leaves the parent first, so that the object is kept by itself and not as part of another
    // one.
    sceneObject()->SetParent(nullptr);
    engine::SceneManager::DontDestroyOnLoad(sceneObject());
    GenerateDebugChapters();
}

void GenerateDebugChaptersCtrl::GenerateDebugChapters() {
    AppendLevels(levels);
    AppendLevels(testLevels);
}

}  // namespace lexiburst
