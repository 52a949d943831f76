#pragma once

namespace lexiburst {

// Reset tools for debug menus: they throw saved state away so the game can be
// tried as if new. Each writes what it did to the engine log.
struct ProgressionUtils {
    // The engine keeps no download cache of its own, so there is nothing to
    // remove; the line is still written, as debug menus expect it.
    static void ClearCacheLocation();
    // Deletes every stored setting and saves the empty store.
    static void ClearStoredSettings();
    // Deletes the persistent data folder with everything in it. A failure is
    // logged as an error; an unset folder is refused rather than guessed.
    static void ClearPersistent();
};

}  // namespace lexiburst
