#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace bfn::flow {

// Something a state shows: it hands out one shared instance, made on first
// use, and destroys the instance it is given, or the shared one when given
// none.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;
    virtual engine::Task<engine::Ref<engine::Object>> GetInstanceAsync() = 0;
    virtual void DestroyInstance(engine::Object* instance = nullptr) = 0;
};

// One state of a layer of the app state machine. A change of state awaits
// the old state's Exit, the new one's Load, the old one's Unload and the new
// one's Enter, so states may play animations and make or release their
// screens while it runs. Its asset sources are fixed when it is made.
class AppState {
public:
    virtual ~AppState();

    // Asks each asset source for its instance, in list order, each awaited
    // before the next is asked.
    virtual engine::Task<> Load();
    virtual engine::Task<> Enter() = 0;
    virtual void Tick(float deltaTime);
    // While a layer is pushed over this state's layer.
    virtual void Suspend();
    virtual void Resume();
    virtual engine::Task<> Exit() = 0;
    // Destroys each source's shared instance, in list order.
    virtual engine::Task<> Unload();

    const std::vector<std::shared_ptr<IAssetSource>>& AssetSources() const { return _assetSources; }

protected:
    explicit AppState(std::vector<std::shared_ptr<IAssetSource>> assetSources = {});

private:
    const std::vector<std::shared_ptr<IAssetSource>> _assetSources;
};

// A state with nothing to show, whose Enter and Exit finish at once; the
// machine's Exit sentinel is one.
class AppStateNone final : public AppState {
public:
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
};

}  // namespace bfn::flow
