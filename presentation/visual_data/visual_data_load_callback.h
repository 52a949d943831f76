#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace lexiburst {

class VisualDataRuntimeAssets;

// A callback waiting for a bundle's runtime assets. Copies are the same
// callback, so the one handed in at a request can be taken back at release.
class VisualDataLoadCallback {
public:
    using Function = std::function<void(const std::shared_ptr<VisualDataRuntimeAssets>&)>;

    VisualDataLoadCallback() = default;
    template <typename F>
        requires(!std::same_as<std::decay_t<F>, VisualDataLoadCallback> && std::constructible_from<Function, F>)
    VisualDataLoadCallback(F function)  // NOLINT: a callback is written as a lambda
        : _function(std::make_shared<Function>(std::move(function))) {}

    void operator()(const std::shared_ptr<VisualDataRuntimeAssets>& assets) const {
        if (_function && *_function) (*_function)(assets);
    }
    explicit operator bool() const { return _function && *_function; }
    bool operator==(const VisualDataLoadCallback& other) const { return _function == other._function; }

private:
    std::shared_ptr<Function> _function;
};

}  // namespace lexiburst
