#pragma once

#include <mutex>
#include <set>
#include <string>

#include "engine/core/reset_registry.h"
#include "sdk/core/data_overrides/data_source_type_name.h"

namespace bfn {

// The record types a build may replace through the override table. C++ has
// no lookup of a type by its name, so a module whose record may be replaced
// registers the type here before the table is first read; a table naming
// any other type is rejected whole.
struct OverridableRecordTypes {
    template <typename T>
    static void Register() {
        Register(DataSourceTypeName<T>());
    }
    static void Register(std::string typeName) {
        std::lock_guard lock(_mutex);
        _typeNames.insert(std::move(typeName));
    }
    static bool IsKnown(const std::string& typeName) {
        std::lock_guard lock(_mutex);
        return _typeNames.count(typeName) != 0;
    }

private:
    static inline std::mutex _mutex;
    static inline std::set<std::string> _typeNames;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _typeNames.clear();
    });
};

}  // namespace bfn
