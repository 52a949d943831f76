#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/input_script.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Loads a whole-game test's script behind the lines that get it past the
// start as a player would, as tests/app/start_script.cmake does for the
// app's checks: agree to the GDPR popup and, with the tutorial behind it,
// play on from the main menu's Play button. The game's script verbs must be
// registered first. Empty on success, else the script reader's error.
inline std::string LoadScriptPastTheStart(const std::filesystem::path& script = {}) {
    const std::filesystem::path dir = TestEnvironment::SourceDir() / "tests/app";
    const std::filesystem::path prelude = dir / (TutorialState::HasCompletedTutorial() ? "menu-play.script" : "agree.script");
    std::ostringstream text;
    for (const auto& part : {prelude, script}) {
        if (part.empty()) continue;
        std::ifstream in(part);
        if (!in) return "cannot read " + part.string();
        text << in.rdbuf() << '\n';
    }
    return engine::InputScript::Load(text.str(), (script.empty() ? prelude : script).filename().string());
}

}  // namespace lexiburst::test
