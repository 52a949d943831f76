#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace bfn {

// Where the ads module runs its timed routines.
class ICoroutineHelper {
public:
    virtual ~ICoroutineHelper() = default;
    virtual void Init() = 0;
    // An empty handle before Init or after Dispose.
    virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
    virtual void Dispose() = 0;
};

// Runs routines on a behaviour of its own object, "BrightfenAdsCoroutineHelper",
// kept across scene loads. Main thread only.
class CoroutineHelper final : public ICoroutineHelper {
public:
    static constexpr const char* SceneObjectName = "BrightfenAdsCoroutineHelper";

    ~CoroutineHelper() override;

    // Makes the object; a second call makes nothing while it is there.
    void Init() override;
    engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
    // Destroys the object at once, with its routines.
    void Dispose() override;

private:
    class Runner final : public engine::Behaviour {};

    engine::Ref<Runner> runner;
};

}  // namespace bfn
