/*
 * Sends JSON text to an ads endpoint and reports the outcome as a status, handing the body of the
 * answer to the reader that fits its HTTP code. SendText builds the address, turns the JSON of a
 * GET into a query, logs masked copies, waits for the engine and then reads the answer. Connection
 * errors and unreadable bodies come back as a status that is not Completed. An exception from
 * building the address or the query leaves through the task instead.
 */
#include "sdk/ads/providers/http/engine_http_client.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/net/url_encoding.h"
#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/ads/providers/http/server_response_deserialization_exception.h"
#include "sdk/core/http/http_log_redaction.h"
#include "sdk/core/logging/log.h"

namespace bfn::ads::http {

namespace {

// The base trimmed of "/" at both ends, with its path (and whatever query
// or fragment it had) replaced.
std::string Address(const engine::Uri& baseUri, const std::string& path, const std::string& query) {
    std::string base = baseUri.ToString();
    const auto first = base.find_first_not_of('/');
    const auto last = base.find_last_not_of('/');
    base = first == std::string::npos ? std::string() : base.substr(first, last - first + 1);
    const engine::Uri trimmed = engine::Uri::ParseAbsolute(base);
    std::string address = trimmed.Scheme() + ":";
    if (trimmed.HasAuthority()) address += "//" + trimmed.Authority();
    if (path.empty() || path.front() != '/') address += "/";
    address += path;
    if (!query.empty()) address += "?" + query;
    return address;
}

std::string PlainText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return engine::DumpJson(value);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void ReportUnserializableRequest(const std::exception& error) {
    if (const ILogHandler* handler = Log::Logger()->Error()) handler->Log("[BFNSDK][Http] Failed to serialize request");
    engine::Log::Exception(error);
}

EngineHttpClient::EngineHttpClient() : logger(Log::Logger()) {}

std::string EngineHttpClient::ToHttpVerb(const HttpMethod& method) {
    for (const HttpMethod* known : {&HttpMethod::Get(), &HttpMethod::Post(), &HttpMethod::Put(), &HttpMethod::Delete()})
        if (method == *known) return known->Method();
    return {};
}

std::string EngineHttpClient::GetQuery(std::string_view postContent) {
    const engine::Json json = engine::ParseJson(postContent);
    if (!json.is_object()) throw std::invalid_argument(std::string("A query is made from a JSON object, not a JSON ") + json.type_name());
    std::string query;
    // For example {"id":"a b","n":3,"on":true} becomes "id=a%20b&n=3&on=true". An empty object
    // gives an empty string, and Address then adds no "?".
    for (const auto& [name, value] : json.items()) {
        if (!query.empty()) query += "&";
        query += engine::EscapeDataString(name) + "=" + engine::EscapeDataString(PlainText(value));
    }
    return query;
}

engine::Task<ResponseStatus> EngineHttpClient::SendText(std::string path, HttpMethod method, std::string postContent,
                                                        BodyReaders readers) {
    ResponseStatus status;
    status.RequestStartTime = engine::DateTime::UtcNow();
    // The status goes back with just its start time set, the same shape as for a request that
    // could not be serialized.
    if (!baseUri) co_return status;

    // The client may be gone by the time the answer comes: only locals are
    // used once the request is waiting.
    const std::shared_ptr<ILogger<>> log = logger;
    const std::vector<std::string> secretNames = secretMemberNames;
    // These views point into secretNames, so that copy must live as long as they do. Both are
    // locals of the coroutine and last across its waits.
    const std::vector<std::string_view> secrets(secretNames.begin(), secretNames.end());
    const std::string verb = ToHttpVerb(method);
    const bool isGet = method == HttpMethod::Get();
    // GetQuery throws when the content of a GET is not a JSON object, which ends the call before
    // any request is created.
    const std::string address = Address(*baseUri, path, isGet ? GetQuery(postContent) : std::string());
    const std::string logAddress = HttpLogRedaction::RedactQuery(address);

    if (const ILogHandler* info = log->Info())
        info->Log("[BFNSDK][Http] Request " + verb + " \"" + logAddress + "\"\n" +
                  HttpLogRedaction::RedactBody(postContent, secrets) + "\n");

    auto request = engine::WebRequest::Create(address, verb);
    // Frees the request on each way out below, early returns and exceptions included.
    const engine::ReleaseWebRequestOnExit release{request};
    if (method == HttpMethod::Post() || method == HttpMethod::Put()) {
        request->SetBody(std::string_view(postContent));
        request->SetRequestHeader("Content-Type", "application/json");
    }
    // The token is a member, so it has to be read before the wait.
    if (!BearerTokenAuthorization.empty())
        request->SetRequestHeader("Authorization", "Bearer " + BearerTokenAuthorization);

    co_await engine::SendWebRequestAsync(request);

    const auto code = static_cast<std::int32_t>(request->ResponseCode());
    const std::string answerLine = verb + " \"" + logAddress + "\" " + std::to_string(code) +
                                   " isDone: " + TrueFalse(request->IsDone()) +
                                   " result: " + engine::ToString(request->Result());
    std::string text = request->ResponseText();
    if (const ILogHandler* info = log->Info()) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(engine::DateTime::UtcNow() -
                                                                                   status.RequestStartTime);
        info->Log("[BFNSDK][Http] Response " + answerLine + " time: " + std::to_string(elapsed.count()) + " ms\n" +
                  HttpLogRedaction::RedactBody(text, secrets) + "\n");
    }
    // Filled in before the checks below, so a connection error or an unreadable body still reports
    // its code.
    status.HttpStatusCode = code;
    if (request->Result() == engine::WebRequestResult::ConnectionError) {
        if (const ILogHandler* info = log->Info())
            info->Log("[BFNSDK][Http] webRequest failed with error code: " + std::to_string(code));
        co_return status;
    }

    // An answer without a body, such as a 204, is read as an empty object, since blank text is not
    // valid JSON.
    if (engine::IsBlankJsonText(text)) text = "{}";
    // The code alone picks the reader: 204 goes to readData, 404 to readErrorData, and 503 to
    // neither.
    if (code < 500) {
        co_await engine::Delay(1);
        try {
            if (code >= 400)
                readers.readErrorData(text);
            else
                readers.readData(text);
        } catch (const std::exception& error) {
            if (const ILogHandler* handler = log->Error())
                handler->Log("[BFNSDK][Http] Failed to deserialize response " + answerLine + "\n" +
                             HttpLogRedaction::RedactBody(text, secrets) + "\n");
            // Logged instead of thrown, so the awaiter gets a status that has the HTTP code but is
            // not Completed.
            engine::Log::Exception(ServerResponseDeserializationException(path, error));
            co_return status;
        }
        co_await engine::Delay(1);
    }
    // Completed means that an answer arrived and was dealt with, not that the server accepted the
    // request: a 404 with a readable body and a 503 end here too. Callers have to look at
    // HttpStatusCode to tell them from a success.
    status.StatusCode = StatusCode::Completed;
    co_return status;
}

}  // namespace bfn::ads::http
