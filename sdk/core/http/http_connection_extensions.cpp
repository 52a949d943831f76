#include "sdk/core/http/http_connection_extensions.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/net/url_encoding.h"
#include "sdk/core/http/http_constants.h"
#include "sdk/core/http/http_log_redaction.h"
#include "sdk/core/http/http_request_exception.h"
#include "sdk/core/http/http_status_code.h"

namespace bfn::http_detail {

namespace {

std::string PlainText(const engine::Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return engine::DumpJson(value);
}

}  // namespace

std::string QueryFromJson(const engine::Json& json) {
    if (!json.is_object())
        throw std::invalid_argument(std::string("A query string is made from a record, not from a JSON ") +
                                    json.type_name());
    std::string query;
    bool first = true;
    for (const auto& [name, value] : json.items()) {
        if (!first) query += "&";
        first = false;
        query += name;
        query += "=";
        query += engine::FormUrlEncode(PlainText(value));
    }
    return query;
}

void ReportUnreadableResponse(const HttpMethod& httpMethod, std::int32_t statusCode, std::string_view path,
                              std::string_view content, std::exception_ptr readingError) {
    const std::string message = "Failed to deserialize response (method: " + httpMethod.Method() +
                                ", status code: " + HttpStatusCodeExtensions::ToStatusName(statusCode) +
                                ", uri: " + HttpLogRedaction::RedactQuery(path) +
                                ") as JSON: " + HttpLogRedaction::RedactBody(content);
    const auto logger = HttpLoggerFactoryExtensions::GetHttpLogger(*LoggerFactory::Default());
    if (const ILogHandler* error = logger->Error()) error->Log(message);
    engine::Log::Exception(HttpRequestException(message, std::move(readingError)));
}

}  // namespace bfn::http_detail
