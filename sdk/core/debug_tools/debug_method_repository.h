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
// methods are registered once: its static methods without a target, its
// instance methods bound to the first instance given; later registrations
// of the same type, with or without an instance, do nothing. Safe from any
// thread.
struct DebugMethodRepository {
    // The static methods of T only.
    template <typename T>
    static void Register() {
        RegisterType<T>(nullptr);
    }

    // The static methods of T and, when the instance is there, its instance
    // methods bound to it.
    template <typename T>
    static void Register(const std::shared_ptr<T>& targetInstance) {
        RegisterType<T>(targetInstance);
    }

    static std::vector<std::shared_ptr<DebugMethod>> DebugMethods() {
        std::lock_guard lock(_mutex);
        return _debugMethods;
    }
    // The method of that name in that category, or none.
    static std::shared_ptr<DebugMethod> Find(std::string_view category, std::string_view name);

private:
    template <typename T>
    static void RegisterType(const std::shared_ptr<T>& instance) {
        std::lock_guard lock(_mutex);
        for (const std::type_index& registered : _registeredTypes)
            if (registered == std::type_index(typeid(T))) return;
        for (auto& declaration : T::DebugMethods()) {
            if (declaration.IsStatic()) {
                _debugMethods.push_back(std::make_shared<DebugMethod>(
                    std::move(declaration.Attribute), declaration.ReturnKind, std::move(declaration.Parameters),
                    std::weak_ptr<void>(), true, std::move(declaration.StaticMethod)));
                continue;
            }
            if (!instance || !declaration.Method) continue;
            const std::weak_ptr<T> target = instance;
            auto invoker = [target, method = std::move(declaration.Method)](const std::vector<std::any>& arguments) {
                const std::shared_ptr<T> bound = target.lock();
                if (!bound) throw std::logic_error("The target of this debug method is gone");
                return method(*bound, arguments);
            };
            _debugMethods.push_back(std::make_shared<DebugMethod>(
                std::move(declaration.Attribute), declaration.ReturnKind, std::move(declaration.Parameters),
                std::weak_ptr<void>(instance), false, std::move(invoker)));
        }
        _registeredTypes.emplace_back(typeid(T));
    }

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
