#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lexiburst {

// Adds the packaged test levels to the custom level collection, for the
// debug tools to play. It stays for the whole run once made.
class GenerateDebugChaptersCtrl : public engine::Behaviour {
public:
    static constexpr const char* DebugLevelsResource = "Debug/DebugLevels";
    static constexpr const char* TestLevelsResource = "Debug/TestLevels";

    // Names of packaged level packs (one level line each), read in this
    // order; an empty name or a missing resource adds nothing.
    std::string levels = DebugLevelsResource;
    std::string testLevels = TestLevelsResource;

    // Appends the levels of both packs to the collection, again on each call:
    // a second run adds them a second time. A line that is not a level
    // record is logged and skipped.
    void GenerateDebugChapters();

protected:
    // Leaves its parent, survives scene loads and adds the levels once.
    void Awake() override;
};

}  // namespace lexiburst
