#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/type_name.h"

namespace bfn::flow {

// Asked for a type nobody registered.
class MissingRegistrationException : public std::runtime_error {
public:
    explicit MissingRegistrationException(const std::string& typeName)
        : std::runtime_error("No registration for type " + typeName + ".") {}
};

// What installers register their parts in: given instances, and shared
// singletons each made once, on first request, by its factory from what is
// registered. C++ cannot see constructors, so every factory is spelt out.
// Main thread only.
class ServiceContainer {
public:
    using Factory = std::function<std::shared_ptr<void>(ServiceContainer&)>;

    template <typename T>
    void RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) throw std::invalid_argument("RegisterInstance needs an instance of " + engine::TypeName(typeid(T)));
        Entry& entry = _entries[std::type_index(typeid(T))];
        entry.instance = std::move(instance);
        entry.factory = nullptr;
    }

    template <typename T>
    void RegisterSingleton(std::function<std::shared_ptr<T>(ServiceContainer&)> factory) {
        if (!factory) throw std::invalid_argument("RegisterSingleton needs a factory of " + engine::TypeName(typeid(T)));
        Entry& entry = _entries[std::type_index(typeid(T))];
        entry.instance = nullptr;
        entry.factory = [factory = std::move(factory)](ServiceContainer& container) -> std::shared_ptr<void> {
            return factory(container);
        };
    }

    template <typename T>
    bool IsRegistered() const {
        return _entries.contains(std::type_index(typeid(T)));
    }

    // The one instance of T. Throws MissingRegistrationException naming T
    // (or what T's factory needs and nobody registered), and
    // std::logic_error when T's factory needs T itself.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        const auto it = _entries.find(std::type_index(typeid(T)));
        if (it == _entries.end()) throw MissingRegistrationException(engine::TypeName(typeid(T)));
        Entry& entry = it->second;
        if (!entry.instance) {
            if (entry.building) throw std::logic_error("The factory of " + engine::TypeName(typeid(T)) + " needs itself.");
            entry.building = true;
            std::shared_ptr<void> made;
            try {
                made = entry.factory(*this);
            } catch (...) {
                _entries.at(std::type_index(typeid(T))).building = false;
                throw;
            }
            Entry& built = _entries.at(std::type_index(typeid(T)));
            built.building = false;
            if (!made) throw std::logic_error("The factory of " + engine::TypeName(typeid(T)) + " made nothing.");
            built.instance = std::move(made);
            return std::static_pointer_cast<T>(built.instance);
        }
        return std::static_pointer_cast<T>(entry.instance);
    }

private:
    struct Entry {
        std::shared_ptr<void> instance;
        Factory factory;
        bool building = false;
    };
    std::unordered_map<std::type_index, Entry> _entries;
};

}  // namespace bfn::flow
