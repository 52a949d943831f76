#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/reset_registry.h"
#include "sdk/core/debug_tools/debug_method.h"

namespace bfn {

// Every debug method the debug tools list, in registration order. A type's
// methods are registered once, bound to the first instance given; later
// registrations of the same type do nothing. Safe from any thread.
struct DebugMethodRepository {
    template <typename T>
    static void Register(const std::shared_ptr<T>& instance) {
        std::lock_guard lock(_mutex);
        for (const std::type_index& registered : _registeredTypes)
            if (registered == std::type_index(typeid(T))) return;
        _registeredTypes.emplace_back(typeid(T));
        const std::weak_ptr<T> target = instance;
        for (auto& declaration : T::DebugMethods()) {
            auto method = declaration.Method;
            auto invoker = [target, method](const std::vector<std::any>& arguments) -> std::any {
                const std::shared_ptr<T> bound = target.lock();
                if (!bound) throw std::logic_error("The target of this debug method is gone");
                return method(*bound, arguments);
            };
            _debugMethods.push_back(std::make_shared<DebugMethod>(std::move(declaration.Attribute),
                                                                  std::move(declaration.Parameters),
                                                                  std::weak_ptr<void>(instance), std::move(invoker)));
        }
    }

    static std::vector<std::shared_ptr<DebugMethod>> DebugMethods() {
        std::lock_guard lock(_mutex);
        return _debugMethods;
    }
    // The method of that name in that category, or none.
    static std::shared_ptr<DebugMethod> Find(std::string_view category, std::string_view name);

private:
    static inline std::mutex _mutex;
    static inline std::vector<std::type_index> _registeredTypes;
    static inline std::vector<std::shared_ptr<DebugMethod>> _debugMethods;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _registeredTypes.clear();
        _debugMethods.clear();
    });
};

}  // namespace bfn
