#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace bfn {

// How a value of type T travels through the SDK's data layer, where every
// value may be none: a record is shared (std::shared_ptr, none is nullptr),
// a text is std::optional<std::string>, and numbers, booleans and
// enumerations are plain values that are never none.
template <typename T>
struct DataValueOf {
    using Type = std::shared_ptr<T>;
};

template <typename T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
struct DataValueOf<T> {
    using Type = T;
};

template <>
struct DataValueOf<std::string> {
    using Type = std::optional<std::string>;
};

template <typename T>
struct DataValueOf<std::optional<T>> {
    using Type = std::optional<T>;
};

template <typename T>
struct DataValueOf<std::shared_ptr<T>> {
    using Type = std::shared_ptr<T>;
};

template <typename T>
using DataValue = typename DataValueOf<T>::Type;

template <typename T>
inline constexpr bool IsSharedDataValue = false;
template <typename T>
inline constexpr bool IsSharedDataValue<std::shared_ptr<T>> = true;

}  // namespace bfn
