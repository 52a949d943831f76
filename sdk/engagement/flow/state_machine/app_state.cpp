/*
 * Supplies the default behaviour of a state: loading makes its assets, unloading destroys them,
 * and ticking, suspending and resuming do nothing.
 */
#include "sdk/engagement/flow/state_machine/app_state.h"

#include <utility>

namespace bfn::flow {

AppState::AppState(std::vector<std::shared_ptr<IAssetSource>> assetSources)
    : _assetSources(std::move(assetSources)) {}

AppState::~AppState() = default;

engine::Task<> AppState::Load() {
    // The loop runs over a member across suspensions, so the state must outlive the task.
    for (const auto& source : _assetSources) co_await source->GetInstanceAsync();
}

void AppState::Tick(float /*deltaTime*/) {}
void AppState::Suspend() {}
void AppState::Resume() {}

engine::Task<> AppState::Unload() {
    // This is no coroutine: the instances are gone before the caller receives the task.
    for (const auto& source : _assetSources) source->DestroyInstance();
    return engine::Task<>::CompletedTask();
}

engine::Task<> AppStateNone::Enter() { return engine::Task<>::CompletedTask(); }
engine::Task<> AppStateNone::Exit() { return engine::Task<>::CompletedTask(); }

}  // namespace bfn::flow
