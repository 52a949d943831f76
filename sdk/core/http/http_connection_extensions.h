#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/json_fwd.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/http/http_method.h"
#include "sdk/core/http/http_response.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn {

namespace http_detail {

// Request records travel as the JSON library writes them by default: one
// compact line, nulls included, no type names.
inline engine::JsonWriterProfile RequestJsonProfile() { return engine::JsonWriterProfile{true, false, -1}; }

// A request held in a shared pointer or optional may be absent; any other
// request is always there.
template <typename T>
bool IsPresent(const T&) {
    return true;
}
template <typename T>
bool IsPresent(const std::shared_ptr<T>& value) {
    return static_cast<bool>(value);
}
template <typename T>
bool IsPresent(const std::optional<T>& value) {
    return value.has_value();
}

// The pairs of a request record converted to JSON, as "name=value&...".
// Throws std::invalid_argument for JSON that is not an object.
std::string QueryFromJson(const engine::Json& json);

// Logs an unreadable body on the process-wide HTTP logger at the Error level
// and writes it as an HttpRequestException to the engine's exception log.
void ReportUnreadableResponse(const HttpMethod& httpMethod, std::int32_t statusCode, std::string_view path,
                              std::string_view content, std::exception_ptr readingError);

}  // namespace http_detail

// Typed requests over any connection: a request record becomes a query
// string for GET and a JSON body otherwise, and the answer is read by status
// class. An unreadable answer is logged and returned untyped, never thrown;
// errors of the connection itself (cancellation, an unresolvable path, an
// observer's exception) and of writing the request go to the awaiter. The
// connection is used only to start the request, so it need not outlive the
// returned task.
struct HttpConnectionExtensions {
    template <typename TRequest, typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Send(IHttpConnection& connection, std::string path,
                                                                       HttpMethod httpMethod, TRequest request,
                                                                       engine::CancellationToken cancellationToken = {}) {
        std::optional<std::string> body;
        if (http_detail::IsPresent(request)) {
            if (httpMethod == HttpMethod::Get()) {
                path += "?" + GetQuery(request);
            } else {
                body = engine::ToJsonText(request, http_detail::RequestJsonProfile());
            }
        }
        const HttpResponse<> response = co_await connection.Send(path, std::move(body), httpMethod, cancellationToken);
        co_return ParseResponse<TResponse, TErrorResponse>(response, path, httpMethod);
    }

    template <typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Send(IHttpConnection& connection, std::string path,
                                                                       HttpMethod httpMethod,
                                                                       engine::CancellationToken cancellationToken = {}) {
        const HttpResponse<> response = co_await connection.Send(path, std::nullopt, httpMethod, cancellationToken);
        co_return ParseResponse<TResponse, TErrorResponse>(response, path, httpMethod);
    }

    template <typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Get(IHttpConnection& connection, std::string path,
                                                                      engine::CancellationToken cancellationToken = {}) {
        return Send<TResponse, TErrorResponse>(connection, std::move(path), HttpMethod::Get(), std::move(cancellationToken));
    }

    template <typename TRequest, typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Get(IHttpConnection& connection, std::string path,
                                                                      TRequest request,
                                                                      engine::CancellationToken cancellationToken = {}) {
        return Send<TRequest, TResponse, TErrorResponse>(connection, std::move(path), HttpMethod::Get(),
                                                         std::move(request), std::move(cancellationToken));
    }

    template <typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Post(IHttpConnection& connection, std::string path,
                                                                       engine::CancellationToken cancellationToken = {}) {
        return Send<TResponse, TErrorResponse>(connection, std::move(path), HttpMethod::Post(), std::move(cancellationToken));
    }

    template <typename TRequest, typename TResponse, typename TErrorResponse>
    static engine::Task<HttpResponse<TResponse, TErrorResponse>> Post(IHttpConnection& connection, std::string path,
                                                                       TRequest request,
                                                                       engine::CancellationToken cancellationToken = {}) {
        return Send<TRequest, TResponse, TErrorResponse>(connection, std::move(path), HttpMethod::Post(),
                                                         std::move(request), std::move(cancellationToken));
    }

    // Each top-level member in order as name=value joined by "&": texts
    // without quotes, numbers and booleans in their JSON form, nested
    // objects and arrays as JSON text, null as nothing; values form-encoded
    // ("+" for a blank), names as they are. A record without members gives
    // empty text. Throws for a value that is not written as a JSON object.
    template <typename T>
    static std::string GetQuery(const T& queryObject) {
        return http_detail::QueryFromJson(engine::ToJson(queryObject, http_detail::RequestJsonProfile()));
    }

    // 4xx reads the body as TErrorResponse, 2xx as TResponse, anything else
    // reads nothing. `path` is the final path (with any query) for the log.
    template <typename TResponse, typename TErrorResponse>
    static HttpResponse<TResponse, TErrorResponse> ParseResponse(const HttpResponse<>& response, std::string_view path,
                                                                  const HttpMethod& httpMethod) {
        const std::int32_t code = response.StatusCode();
        DataValue<TResponse> data{};
        DataValue<TErrorResponse> errorData{};
        try {
            const JsonSerializer reader;
            if (code >= 400 && code < 500) {
                errorData = reader.FromText<TErrorResponse>(response.Content());
            } else if (HttpStatusCodeExtensions::IsSuccess(code)) {
                data = reader.FromText<TResponse>(response.Content());
            }
        } catch (const std::exception&) {
            http_detail::ReportUnreadableResponse(httpMethod, code, path, response.Content(), std::current_exception());
            return HttpResponse<TResponse, TErrorResponse>(code, {}, {}, response.Content());
        }
        return HttpResponse<TResponse, TErrorResponse>(code, std::move(data), std::move(errorData), response.Content());
    }
};

}  // namespace bfn
