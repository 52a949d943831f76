#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/json/json_fields.h"

namespace engine {

namespace json_detail {

// The readable name of a type, for error texts.
using ::engine::TypeName;

inline thread_local int typeNamesIgnoredDepth = 0;

}  // namespace json_detail

// While one lives, reads on this thread consult no "$type": a shared record
// is read as its declared type and "$type" is an unknown key like any other.
// Settings that carry no type information (the service library's) read
// under one; the game's own records keep their type names.
class JsonTypeNamesIgnored {
public:
    JsonTypeNamesIgnored() { ++json_detail::typeNamesIgnoredDepth; }
    ~JsonTypeNamesIgnored() { --json_detail::typeNamesIgnoredDepth; }
    JsonTypeNamesIgnored(const JsonTypeNamesIgnored&) = delete;
    JsonTypeNamesIgnored& operator=(const JsonTypeNamesIgnored&) = delete;
};

// The concrete types that a member declared as std::shared_ptr<Base> may
// hold, each under the name written as its "$type". Kept next to the base
// type: register each derived record once, before the first read or write,
// for example from a static initialiser in the derived type's source file:
//
//   const bool registered = engine::JsonTypeRegistry<Mechanic>::Register<BombMechanic>(
//       "Brightfen.WordGame.BombMechanic, Brightfen.WordGame");
//
// Registrations describe code, not program state, so a reset keeps them.
// Lookups may come from any thread.
template <typename Base>
class JsonTypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<Base>()> create;
        std::function<void(const Base&, Json&, JsonWriteContext&)> writeMembers;
        std::function<void(const Json&, Base&)> readMembers;
    };

    // Registering the same type under the same name again does nothing; a name
    // or type already taken by another registration throws std::logic_error.
    template <typename Derived>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>, "a $type must derive from the declared type");
        static_assert(JsonRecord<Derived>, "a $type needs a field table of its own");
        static_assert(std::is_default_constructible_v<Derived>, "a $type must be default constructible");
        auto entry = std::make_shared<Entry>(Entry{
            std::move(name),
            std::type_index(typeid(Derived)),
            [] { return std::shared_ptr<Base>(std::make_shared<Derived>()); },
            [](const Base& value, Json& object, JsonWriteContext& ctx) {
                Derived::JsonFields().WriteMembers(static_cast<const Derived&>(value), object, ctx);
            },
            [](const Json& json, Base& value) {
                if (!json.is_object()) json_detail::Mismatch("an object", json);
                Derived::JsonFields().ReadMembers(json, static_cast<Derived&>(value));
            }});
        auto& store = GetStore();
        std::unique_lock lock(store.mutex);
        for (const auto& existing : store.entries) {
            const bool sameName = existing->name == entry->name;
            const bool sameType = existing->type == entry->type;
            if (sameName && sameType) return true;
            if (sameName || sameType)
                throw std::logic_error("\"$type\" registration clashes with \"" + existing->name + "\"");
        }
        store.entries.push_back(std::move(entry));
        return true;
    }

    static std::shared_ptr<const Entry> FindByName(std::string_view name) {
        auto& store = GetStore();
        std::shared_lock lock(store.mutex);
        for (const auto& entry : store.entries)
            if (entry->name == name) return entry;
        return nullptr;
    }

    static std::shared_ptr<const Entry> FindByType(std::type_index type) {
        auto& store = GetStore();
        std::shared_lock lock(store.mutex);
        for (const auto& entry : store.entries)
            if (entry->type == type) return entry;
        return nullptr;
    }

private:
    struct Store {
        std::shared_mutex mutex;
        std::vector<std::shared_ptr<const Entry>> entries;
    };
    static Store& GetStore() {
        static Store store;
        return store;
    }
};

// A shared record: null is none. Written by its runtime type; when that
// differs from the declared type the profile may put "$type" first. Read by
// the "$type" it carries, else (or under JsonTypeNamesIgnored) as the
// declared type.
template <typename T>
struct JsonCodec<std::shared_ptr<T>> {
    static constexpr bool nullable = true;

    static Json Write(const std::shared_ptr<T>& value, JsonWriteContext& ctx) {
        if (!value) return nullptr;
        const void* identity = static_cast<const void*>(value.get());
        for (const void* active : ctx.active)
            if (active == identity)
                throw JsonError("self-referencing loop detected for type " + json_detail::TypeName(typeid(T)));
        ctx.active.push_back(identity);
        struct Pop {
            JsonWriteContext& ctx;
            ~Pop() { ctx.active.pop_back(); }
        } pop{ctx};
        if constexpr (std::is_polymorphic_v<T>) {
            const std::type_index runtime(typeid(*value));
            if (runtime != std::type_index(typeid(T))) {
                const auto entry = JsonTypeRegistry<T>::FindByType(runtime);
                if (!entry)
                    throw JsonError("type " + json_detail::TypeName(typeid(*value)) + " is not registered as a $type of " +
                                    json_detail::TypeName(typeid(T)));
                Json object = EmptyJsonObject();
                if (ctx.profile.writeTypeNames) object["$type"] = entry->name;
                entry->writeMembers(*value, object, ctx);
                return object;
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            throw JsonError("cannot write an abstract " + json_detail::TypeName(typeid(T)));
        } else {
            return JsonCodec<T>::Write(*value, ctx);
        }
    }

    static void Read(const Json& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        if (json.is_object() && json_detail::typeNamesIgnoredDepth == 0) {
            if (const auto it = json.find("$type"); it != json.end()) {
                if (!it->is_string()) json_detail::Mismatch("a \"$type\" string", *it);
                const auto& name = it->template get_ref<const std::string&>();
                const auto entry = JsonTypeRegistry<T>::FindByName(name);
                if (!entry) throw JsonError("unknown $type \"" + name + "\" for " + json_detail::TypeName(typeid(T)));
                auto created = entry->create();
                entry->readMembers(json, *created);
                value = std::move(created);
                return;
            }
        }
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            throw JsonError("cannot create " + json_detail::TypeName(typeid(T)) + " without a \"$type\"");
        } else {
            auto created = std::make_shared<T>();
            JsonCodec<T>::Read(json, *created);
            value = std::move(created);
        }
    }
};

}  // namespace engine
