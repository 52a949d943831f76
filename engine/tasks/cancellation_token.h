#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState;
}

// One callback registered on a token. Disposing it (or destroying it) takes
// the callback away; when the callback is running on another thread at that
// moment, Dispose waits for it to end, so that whatever the callback uses may
// be freed once Dispose returns. Disposing from inside the callback itself
// does not wait. Do not hold a lock the callback needs while disposing.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A read-only view of a cancellation source, passed to cancellable work.
// The default token belongs to no source and is never canceled. Every member
// is safe from any thread.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCancelled() const { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const;
    // Throws OperationCancelledException once cancellation is requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, on the thread that cancels, in registration
    // order with the others; when cancellation was already requested it runs
    // at once, on this thread. A callback's exception is logged and the
    // remaining callbacks still run.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

// Owns the right to cancel. Tokens stay valid after the source is gone (they
// just can never be canceled any more). Movable; a moved-from source is
// inert.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource() = default;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    // The first call runs the registered callbacks on this thread before it
    // returns; later calls do nothing.
    void Cancel();

    // A source that is canceled when any of the given tokens is (at once
    // when one already is), and can also be canceled by itself.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationTokenRegistration> _links;
};

}  // namespace engine
