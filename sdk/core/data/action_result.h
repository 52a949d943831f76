#pragma once

#include <cstdint>
#include <utility>

#include "sdk/core/serialization/data_value.h"

namespace bfn {

// The data layer's result codes. Codes travel as plain integers, so other
// layers put their own numbers in the same field (the HTTP source puts
// non-success status codes there).
struct ErrorCode {
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t InvalidPath = 100;
    static constexpr std::int32_t JsonDeserializationError = 200;
    static constexpr std::int32_t FileSystemError = 300;
    static constexpr std::int32_t NetworkError = 400;
    static constexpr std::int32_t OperationCanceled = 500;
    static constexpr std::int32_t DataSourceEmpty = 999;
};

// The outcome of a data-layer operation: expected failures come back as a
// code, never as an exception. ActionResult<> carries only the code;
// ActionResult<T> also carries the value, which may be none, and may carry a
// value together with a non-zero code (a default record and the reason it
// was used).
template <typename T = void>
struct ActionResult {
    ActionResult() = default;
    ActionResult(DataValue<T> result, std::int32_t errorCode = bfn::ErrorCode::None)  // NOLINT: a value is a result
        : Result(std::move(result)), ErrorCode(errorCode) {}

    bool IsError() const { return ErrorCode != bfn::ErrorCode::None; }

    DataValue<T> Result{};
    std::int32_t ErrorCode = bfn::ErrorCode::None;
};

template <>
struct ActionResult<void> {
    ActionResult(std::int32_t errorCode = bfn::ErrorCode::None) : ErrorCode(errorCode) {}  // NOLINT: a code is a result

    bool IsError() const { return ErrorCode != bfn::ErrorCode::None; }

    std::int32_t ErrorCode = bfn::ErrorCode::None;
};

}  // namespace bfn
