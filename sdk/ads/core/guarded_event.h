#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace bfn {

// An event whose listeners are each called on their own: one that throws
// is written to the engine's log and the next still runs, so no listener
// of the game can break a show.
template <typename... Args>
class GuardedEvent {
public:
    using Handler = std::function<void(Args...)>;

    engine::NewSubscription Add(Handler handler) {
        if (!handler) return {};
        return inner.Add([handler = std::move(handler)](Args... args) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                engine::Log::Exception(e, "[BFNSDK][Ads] An ad event listener failed");
            } catch (...) {
                engine::Log::Error("[BFNSDK][Ads] An ad event listener failed with an unknown exception");
            }
        });
    }
    void Remove(engine::EventToken token) { inner.Remove(token); }
    void Raise(Args... args) const { inner.Raise(std::forward<Args>(args)...); }
    void Clear() { inner.Clear(); }
    bool HasHandlers() const { return inner.HasHandlers(); }
    std::size_t HandlerCount() const { return inner.HandlerCount(); }

private:
    engine::Event<Args...> inner;
};

}  // namespace bfn
