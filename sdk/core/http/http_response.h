#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/core/http/http_status_code.h"
#include "sdk/core/serialization/data_value.h"

namespace bfn {

template <typename TData = void, typename TErrorData = void>
class HttpResponse;

// What came back from one request: the HTTP status, 0 when no response was
// received, and the body text. An error status is an ordinary response.
template <>
class HttpResponse<void, void> {
public:
    HttpResponse(std::int32_t statusCode, std::string content) : _statusCode(statusCode), _content(std::move(content)) {}

    std::int32_t StatusCode() const { return _statusCode; }
    const std::string& Content() const { return _content; }

private:
    std::int32_t _statusCode;
    std::string _content;
};

namespace http_detail {

// Whether a body value can be "none": records (shared), texts and optionals.
template <typename T>
inline constexpr bool CanBeNone = IsSharedDataValue<T>;
template <typename T>
inline constexpr bool CanBeNone<std::optional<T>> = true;

template <typename T>
bool IsNone(const T& value) {
    return !value;
}

}  // namespace http_detail

// A response with its body read by status class: Data for a 2xx body,
// ErrorData for a 4xx body, neither for anything else or for a body that
// could not be read. Body types are records, texts or optionals, so that
// "not read" is always visible as none (a plain number could not say it).
template <typename TData, typename TErrorData>
class HttpResponse : public HttpResponse<> {
    static_assert(http_detail::CanBeNone<DataValue<TData>> && http_detail::CanBeNone<DataValue<TErrorData>>,
                  "HTTP bodies are records, texts or std::optional values; wrap a number in std::optional");

public:
    HttpResponse(std::int32_t statusCode, DataValue<TData> data, DataValue<TErrorData> errorData, std::string content)
        : HttpResponse<>(statusCode, std::move(content)), _data(std::move(data)), _errorData(std::move(errorData)) {}

    const DataValue<TData>& Data() const { return _data; }
    const DataValue<TErrorData>& ErrorData() const { return _errorData; }
    bool IsSuccessful() const {
        return HttpStatusCodeExtensions::IsSuccess(StatusCode()) && !http_detail::IsNone(_data);
    }

private:
    DataValue<TData> _data;
    DataValue<TErrorData> _errorData;
};

}  // namespace bfn
