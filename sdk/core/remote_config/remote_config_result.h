/*
 * Carries either a value or an error message out of a step, and the presence of the message alone
 * decides which it is.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace bfn {

// The outcome of a remote-configuration step: a value, or an error message
// and no value. Made only through Success and Error.
template <typename T = void>
class RemoteConfigResult {
public:
    static RemoteConfigResult Success(T value) { return RemoteConfigResult(std::move(value), std::nullopt); }
    static RemoteConfigResult Error(std::string message) { return RemoteConfigResult(std::nullopt, std::move(message)); }

    // Tests presence, not content: Error("") still counts as an error.
    bool IsError() const { return ErrorMessage.has_value(); }

    // Filled only on success, so check IsError before reading it; callers may move the value out.
    std::optional<T> Value;
    std::optional<std::string> ErrorMessage;

private:
    RemoteConfigResult(std::optional<T> value, std::optional<std::string> message)
        : Value(std::move(value)), ErrorMessage(std::move(message)) {}
};

// A separate version is needed because std::optional<void> is not a valid type.
template <>
class RemoteConfigResult<void> {
public:
    static RemoteConfigResult Success() { return RemoteConfigResult(std::nullopt); }
    static RemoteConfigResult Error(std::string message) { return RemoteConfigResult(std::move(message)); }

    bool IsError() const { return ErrorMessage.has_value(); }

    std::optional<std::string> ErrorMessage;

private:
    explicit RemoteConfigResult(std::optional<std::string> message) : ErrorMessage(std::move(message)) {}
};

}  // namespace bfn
