#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

struct EngineOptions {
    std::shared_ptr<Clock> clock;                 // steady clock when empty
    std::filesystem::path persistentDataPath;     // chosen by Storage when empty
    std::filesystem::path resourceRoot;           // "resources" next to the executable when empty
};

// The frame loop. One call of Frame() is one frame, in this order:
//  1. input is polled or scripted input delivered;
//  2. zero or more fixed steps;
//  3. Update of every active behaviour, in creation order (Start first, once);
//  4. routines resume;
//  5. task continuations and the main-thread queue run;
//  6. LateUpdate, then EngineEvents::OnAfterUpdate;
//  7. the renderer draws, if one is attached;
//  8. end-of-frame waits resume;
//  9. objects destroyed during the frame are freed.
class Engine {
public:
    static void Start(EngineOptions options = {});
    static void Frame();
    // Destroys every scene object (their disable and destroy hooks run) and
    // flushes stored settings.
    static void Shutdown();
    static void FinishPendingWork();
    static bool IsRunning();

    static Clock& GetClock();

    // Engine modules that must run in a fixed frame step register here once:
    // input back-ends in step 1, web requests and similar pollers in step 5,
    // a renderer in step 7.
    static void AddInputPoller(std::function<void()> poll);
    static void AddMainThreadPoller(std::function<void()> poll);
    static void SetRenderer(std::function<void()> render);
};

}  // namespace engine
