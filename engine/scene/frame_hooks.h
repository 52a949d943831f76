#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

// The per-frame hooks of a behaviour type that the frame loop calls each
// frame. A type that does not override one is left out of that hook's list,
// so a frame costs nothing for the behaviours that have nothing to do in it.
namespace frame_hooks {
enum : std::uint8_t {
    kFixedUpdate = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kAll = kFixedUpdate | kUpdate | kLateUpdate,
};
}  // namespace frame_hooks

namespace detail {
// A hook that T does not declare is Behaviour's own, empty one. A hook T
// hides from us (declared private or protected) counts as overridden.
template <typename T>
constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    else
        return true;
}
template <typename T>
constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    else
        return true;
}
template <typename T>
constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    else
        return true;
}
}  // namespace detail

template <typename T>
constexpr std::uint8_t FrameHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        return static_cast<std::uint8_t>((detail::OverridesFixedUpdate<T>() ? frame_hooks::kFixedUpdate : 0) |
                                         (detail::OverridesUpdate<T>() ? frame_hooks::kUpdate : 0) |
                                         (detail::OverridesLateUpdate<T>() ? frame_hooks::kLateUpdate : 0));
    }
}

}  // namespace engine
