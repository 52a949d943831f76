#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, LinuxEditor };
// The enumerator's own name ("LinuxPlayer"), as testers read it.
const char* RuntimePlatformName(RuntimePlatform platform);

// Facts about the running application and the requests it can make of the
// platform.
struct Application {
    static inline std::string version = "0.1.0";
    static inline std::string identifier = "com.brightfen.lexiburst";
    static inline std::string productName = "Lexiburst";
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline bool runInBackground = false;
    // Frames per second the loop aims at; -1 means as fast as the platform goes.
    static inline int targetFrameRate = -1;
    static inline bool isFocused = true;
    static inline bool isPaused = false;

    static void Quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }

    // Delivered to every active behaviour by the frame loop's owner.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    // Defined in application.cpp, as is sizeChanged: an event's destructor
    // would otherwise be compiled again in every file that includes this.
    static Event<> quitting;

    static void Reset();

private:
    static inline bool _quitRequested = false;
};

// How the device is held; the codes are the ones platforms report.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The display the game runs on.
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 160.0f;
    static inline int refreshRate = 60;  // 0 when the display does not say
    // A desktop window is always upright; platforms and tests set it.
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

    // Raised with the new width and height when SetSize changes them.
    static Event<int, int> sizeChanged;
    // What a back-end calls when the drawable size changes.
    static void SetSize(int newWidth, int newHeight) {
        if (newWidth == width && newHeight == height) return;
        width = newWidth;
        height = newHeight;
        sizeChanged.Raise(width, height);
    }

    static void Reset() {
        width = 1080;
        height = 1920;
        dpi = 160.0f;
        refreshRate = 60;
        orientation = ScreenOrientation::Portrait;
        sizeChanged.Clear();
    }
};

}  // namespace engine
