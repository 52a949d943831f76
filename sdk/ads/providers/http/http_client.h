#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/json_text.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "sdk/ads/providers/http/response_message.h"
#include "sdk/core/http/http_method.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn::ads::http {

// How the ads services' records travel: one compact line, nulls written, no
// type names. Enumerations go by their names, which is each enumeration's
// own text codec (see sdk/core/data_overrides/override_type.h).
inline engine::JsonWriterProfile JsonSettings() { return engine::JsonWriterProfile{true, false, -1}; }

// Logs that a request record could not be written and sends the failure to
// the engine's exception log.
void ReportUnserializableRequest(const std::exception& error);

// JSON over HTTP for the ads services. A failed request comes back as a
// record that says so, never as an exception; only faults outside reading
// the answer reach the awaiter. Main thread only.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Sends `requestMessage` written as JSON. When it cannot be written,
    // nothing is sent and the answer is Failed with only its start time set.
    template <typename TData, typename TError, typename TRequest>
    engine::Task<ResponseMessage<TData, TError>> SendAsync(std::string path, HttpMethod method,
                                                           const TRequest& requestMessage) {
        std::string postContent;
        try {
            postContent = engine::ToJsonText(requestMessage, JsonSettings());
        } catch (const std::exception& error) {
            ReportUnserializableRequest(error);
            ResponseMessage<TData, TError> failed;
            failed.RequestStartTime = engine::DateTime::UtcNow();
            return engine::Task<ResponseMessage<TData, TError>>::FromResult(std::move(failed));
        }
        return SendAsync<TData, TError>(std::move(path), std::move(method), std::move(postContent));
    }

    // Sends JSON text as it stands.
    template <typename TData, typename TError>
    engine::Task<ResponseMessage<TData, TError>> SendAsync(std::string path, HttpMethod method, std::string postContent) {
        // The readers fill the record the caller gets; shared, because the
        // send resumes them on a later frame.
        auto message = std::make_shared<ResponseMessage<TData, TError>>();
        BodyReaders readers{
            [message](std::string_view text) { message->Data = JsonSerializer().FromText<TData>(text); },
            [message](std::string_view text) { message->ErrorData = JsonSerializer().FromText<TError>(text); },
        };
        const ResponseStatus status = co_await SendText(std::move(path), std::move(method), std::move(postContent),
                                                        std::move(readers));
        static_cast<ResponseStatus&>(*message) = status;
        co_return std::move(*message);
    }

protected:
    // Each fills the typed record from an answer's body text; throws when
    // the text is not that record.
    struct BodyReaders {
        std::function<void(std::string_view)> readData;
        std::function<void(std::string_view)> readErrorData;
    };

    // The send itself, the same for every body type.
    virtual engine::Task<ResponseStatus> SendText(std::string path, HttpMethod method, std::string postContent,
                                                  BodyReaders readers) = 0;
};

}  // namespace bfn::ads::http
