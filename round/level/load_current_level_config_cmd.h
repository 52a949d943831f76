#pragma once

namespace lexiburst {

// Makes the level the chapter progress points at the active one. Progress
// beyond the last chapter, or beyond the chapter's last level, plays the
// last one again. Without a chapter collection holding levels it logs an
// error and sets no level.
struct LoadCurrentLevelConfigCmd {
    static void Execute();
};

}  // namespace lexiburst
