#pragma once

#include <memory>
#include <string>

#include "presentation/sequencer/sequencer_command.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

class SequencerCtrl;

// The sequences the game's scenes play, authored under resources/Sequences/.
struct AuthoredSequences {
    static constexpr const char* HudScoreEntrance = "Sequences/HudScoreEntrance";
    static constexpr const char* HudMovesEntrance = "Sequences/HudMovesEntrance";
    static constexpr const char* ComboTextSpawn = "Sequences/ComboTextSpawn";
    static constexpr const char* PraiseTextSpawn = "Sequences/PraiseTextSpawn";
    static constexpr const char* ConstraintsPopupShow = "Sequences/ConstraintsPopupShow";
    static constexpr const char* ConstraintsPopupHide = "Sequences/ConstraintsPopupHide";
    static constexpr const char* PanelShow = "Sequences/PanelShow";
    static constexpr const char* PanelHide = "Sequences/PanelHide";
    static constexpr const char* FtueShow = "Sequences/FtueShow";
    static constexpr const char* FtueHide = "Sequences/FtueHide";
    static constexpr const char* PowerupWordFlash = "Sequences/PowerupWordFlash";
    static constexpr const char* RoadmapUnlockFly = "Sequences/RoadmapUnlockFly";
    static constexpr const char* LeaderboardsFtueInfoShow = "Sequences/LeaderboardsFtueInfoShow";
    static constexpr const char* LeaderboardsFtueInfoHide = "Sequences/LeaderboardsFtueInfoHide";
};

// Fills a sequencer from an authored sequence resource under "Sequences/":
// {"playOnStart", "playOnEnable", "steps": [{"disableThisStep", "target",
// "commandExecutionDelay", "joinWithNextStep", "command", "conditions"}]}.
// "target" and "conditions" are paths below the sequencer's object ("" is the
// object itself); "command" is an inline asset with its "$type", or the path
// of a shared asset under "Sequences/Commands/", read once for all users.
// Event lists are bound in code afterwards.
//
// Load while the sequencer's object is inactive so that playOnEnable sees the
// loaded flags; a sequencer that has already initialised is initialised again.
struct SequenceResourceLoader {
    // An unreadable resource is logged and leaves the sequencer with no
    // steps. A step that cannot be read (unknown "$type", missing target or
    // condition, bad value) is logged and kept as a disabled step, so the
    // others keep their places and run. Returns whether the resource was read.
    static bool Load(SequencerCtrl& sequencer, const std::string& resourcePath);

    // A new sequencer on the object, filled from the resource (see Load).
    static SequencerCtrl* Attach(engine::SceneObject& holder, const std::string& resourcePath);

    // The shared command asset at that resource path, read on first use.
    // Throws std::invalid_argument when it is not under "Sequences/Commands/"
    // or cannot be read.
    static std::shared_ptr<const BaseSequencerCommandSo> SharedCommand(const std::string& resourcePath);
};

}  // namespace lexiburst
