#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/invariant_text.h"

namespace lexiburst {

// C++ enumerations carry no names, so an enumeration that is read by name
// declares its members once, in declaration order:
//
//   template <> struct EnumNames<MechanicType> {
//       static constexpr std::pair<MechanicType, std::string_view> entries[] = {
//           {MechanicType::None, "None"}, {MechanicType::Multiplier, "Multiplier"}, ...};
//   };
template <typename T>
struct EnumNames;

// Every value of T in declaration order, built once on first use.
template <typename T>
struct EnumValuesArrayCacher {
    static const std::vector<T>& Values() {
        static const std::vector<T> values = [] {
            std::vector<T> all;
            for (const auto& entry : EnumNames<T>::entries) all.push_back(entry.first);
            return all;
        }();
        return values;
    }
};

struct EnumUtils {
    // The first member whose name equals `name` ignoring letter case, the
    // same on every device; the value 0 for an empty or unknown name.
    template <typename T>
    static T GetTypeFromString(std::string_view name) {
        if (name.empty()) return static_cast<T>(0);
        for (const auto& [value, memberName] : EnumNames<T>::entries) {
            if (engine::EqualsIgnoreCase(memberName, name)) return value;
        }
        return static_cast<T>(0);
    }

    // One result per name, in order (unknown names give the value 0); none
    // for none.
    template <typename T>
    static std::optional<std::vector<T>> GetTypesFromStrings(const std::optional<std::vector<std::string>>& names) {
        if (!names) return std::nullopt;
        std::vector<T> types;
        types.reserve(names->size());
        for (const auto& name : *names) types.push_back(GetTypeFromString<T>(name));
        return types;
    }

};

}  // namespace lexiburst
