/*
 * Turns a board mechanic into readable text by walking a table that pairs enumerators with their
 * names.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/enums/enum_utils.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

template <>
struct EnumNames<MechanicType> {
    // An enumerator without a row here still gets text from the lookup below, but as its number.
    static constexpr std::pair<MechanicType, std::string_view> entries[] = {
        {MechanicType::None, "None"},         {MechanicType::Multiplier, "Multiplier"},
        {MechanicType::ExtraMove, "ExtraMove"}, {MechanicType::Box, "Box"},
        {MechanicType::Apple, "Apple"},       {MechanicType::Ice, "Ice"},
        {MechanicType::Blocked, "Blocked"},   {MechanicType::LetterApple, "LetterApple"},
        {MechanicType::Butterfly, "Butterfly"}, {MechanicType::Scanner, "Scanner"},
        {MechanicType::Camera, "Camera"},
    };
};

// The member's name, or its number for a value outside the enumeration.
inline std::string MechanicTypeName(MechanicType type) {
    for (const auto& [value, name] : EnumNames<MechanicType>::entries) {
        if (value == type) return std::string(name);
    }
    // A value cast from a stored number can match no row: 42 passes the whole loop and comes back
    // as "42".
    return std::to_string(static_cast<int>(type));
}

}  // namespace lexiburst
