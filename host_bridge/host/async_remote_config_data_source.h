#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/time.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/remote_config/remote_config_data_source.h"

namespace lexiburst {

// A remote-config record that a caller may wait for: LoadAsync waits for the
// record's first update, or until the time-out has passed, and then loads
// what there is. The time-out counts the frames' time, so it follows the
// game loop rather than the wall clock. Main thread only.
template <typename T>
class AsyncRemoteConfigDataSource final : public bfn::IAsyncDataSource<T> {
public:
    // Throws std::invalid_argument without a provider.
    AsyncRemoteConfigDataSource(std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider, float timeoutSeconds,
                                bfn::DataValue<T> defaultData = nullptr)
        : _source(std::make_shared<bfn::RemoteConfigDataSource<T>>(std::move(remoteConfigProvider), std::move(defaultData))),
          _state(std::make_shared<State>()) {
        _state->timeout = static_cast<int>(std::lround(static_cast<double>(timeoutSeconds) * 1000.0));
        _completed = _source->AddUpdatedHandler([state = _state](bfn::DataValue<T>) { state->completed = true; });
    }

    AsyncRemoteConfigDataSource(const AsyncRemoteConfigDataSource&) = delete;
    AsyncRemoteConfigDataSource& operator=(const AsyncRemoteConfigDataSource&) = delete;

    engine::NewSubscription AddUpdatedHandler(typename bfn::IDataSource<T>::UpdatedHandler handler) override {
        return _source->AddUpdatedHandler(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _source->RemoveUpdatedHandler(token); }
    bfn::ActionResult<T> Load() override { return _source->Load(); }

    // The source and its state stay with the wait, so a wait still running
    // when the source goes never reads freed memory.
    engine::Task<bfn::ActionResult<T>> LoadAsync() override { return Wait(_source, _state); }

    bool Completed() const { return _state->completed; }
    int TimeoutMilliseconds() const { return _state->timeout; }

private:
    struct State {
        bool completed = false;
        int timeout = 0;  // whole milliseconds
    };

    static engine::Task<bfn::ActionResult<T>> Wait(std::shared_ptr<bfn::RemoteConfigDataSource<T>> source,
                                                   std::shared_ptr<State> state) {
        double waitedMs = 0.0;
        while (!state->completed && waitedMs < state->timeout) {
            co_await engine::Yield();
            waitedMs += static_cast<double>(engine::Time::unscaledDeltaTime) * 1000.0;
        }
        co_return source->Load();
    }

    std::shared_ptr<bfn::RemoteConfigDataSource<T>> _source;
    std::shared_ptr<State> _state;
    engine::Subscription _completed;
};

}  // namespace lexiburst
