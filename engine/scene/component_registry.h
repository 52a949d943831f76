#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json_fields.h"
#include "engine/scene/scene_object.h"

namespace engine {

// What a component type lets a bundle's object templates say about it: a
// method list that button handlers may name, reference fields set to other
// objects of the same template, and the events handlers may be bound to.
// Nothing else of a type is reachable from data.
template <typename T>
struct ComponentTypeParts {
    std::vector<std::pair<std::string, std::function<void(T&)>>> methods;
    std::vector<std::pair<std::string, std::function<void(T&, SceneObject*)>>> references;
    std::vector<std::pair<std::string, std::function<Event<>&(T&)>>> events;
    // Reads the fields of a type that has no field table of its own.
    std::function<void(const Json&, T&)> readFields;
};

// The component types an object template may hold, each under its type
// name, modelled on JsonTypeRegistry. A type's fields are read through its
// field table (engine/json/json_fields.h); a type without one takes no
// fields. Registrations describe code, so a reset keeps them. Main thread.
class ComponentTypeRegistry {
public:
    struct Entry {
        std::string name;
        std::function<Component*(SceneObject&)> add;
        // Null when the type has no field table.
        std::function<void(const Json&, Component&)> readFields;
        std::vector<std::pair<std::string, std::function<void(Component&)>>> methods;
        std::vector<std::pair<std::string, std::function<void(Component&, SceneObject*)>>> references;
        std::vector<std::pair<std::string, std::function<Event<>&(Component&)>>> events;
        // Whether a component is of this type.
        std::function<bool(const Component&)> isInstance;

        bool HasMethod(std::string_view method) const;
        bool HasReference(std::string_view reference) const;
        bool HasEvent(std::string_view event) const;
    };

    // Registering a name again replaces nothing and returns true when it is
    // the same type; another type under a taken name throws std::logic_error.
    template <typename T>
    static bool Register(std::string name, ComponentTypeParts<T> parts = {}) {
        static_assert(std::is_base_of_v<Component, T>, "a bundle component type must be a component");
        auto entry = std::make_shared<Entry>();
        entry->name = std::move(name);
        entry->add = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
        if (parts.readFields)
            entry->readFields = [read = parts.readFields](const Json& json, Component& component) {
                if (!json.is_object()) json_detail::Mismatch("an object of fields", json);
                read(json, static_cast<T&>(component));
            };
        else if constexpr (JsonRecord<T>)
            entry->readFields = [](const Json& json, Component& component) {
                if (!json.is_object()) json_detail::Mismatch("an object of fields", json);
                T::JsonFields().ReadMembers(json, static_cast<T&>(component));
            };
        for (auto& [method, call] : parts.methods)
            entry->methods.emplace_back(method, [call](Component& c) { call(static_cast<T&>(c)); });
        for (auto& [reference, set] : parts.references)
            entry->references.emplace_back(reference,
                                           [set](Component& c, SceneObject* target) { set(static_cast<T&>(c), target); });
        for (auto& [event, get] : parts.events)
            entry->events.emplace_back(event, [get](Component& c) -> Event<>& { return get(static_cast<T&>(c)); });
        entry->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return Add(std::move(entry), typeid(T));
    }

    static std::shared_ptr<const Entry> Find(std::string_view name);

private:
    static bool Add(std::shared_ptr<Entry> entry, const std::type_info& type);
};

}  // namespace engine
