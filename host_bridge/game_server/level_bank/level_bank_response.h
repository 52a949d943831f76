#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"
#include "sdk/ads/providers/http/response_message.h"
#include "sdk/ads/providers/http/server_response_deserialization_exception.h"
#include "sdk/core/http/http_response.h"
#include "sdk/core/serialization/json_serializer.h"

namespace lexiburst::level_bank {

// The service library's one typed answer of a JSON service serves here too.
using bfn::ads::http::ResponseMessage;
using bfn::ads::http::ResponseStatus;
using bfn::ads::http::ServerResponseDeserializationException;
using bfn::ads::http::StatusCode;

// What an HTTP status says about a level-bank call: Completed for 2xx,
// Failed for no answer and for 4xx, ServerError for 5xx.
StatusCode StatusOf(std::int32_t httpStatusCode);

// Logs an answer whose body is not the record it should be.
void ReportUndecodableAnswer(std::string_view endpoint, const std::exception& error);

// A 2xx body is read as TData and a 4xx body as TError; a body that does not
// read fails the call (Failed, the status kept), reported but never thrown.
template <typename TData, typename TError>
ResponseMessage<TData, TError> ReadAnswer(const bfn::HttpResponse<>& response, std::string_view endpoint,
                                          engine::DateTime requestStartTime) {
    ResponseMessage<TData, TError> message;
    message.RequestStartTime = requestStartTime;
    message.HttpStatusCode = response.StatusCode();
    message.StatusCode = StatusOf(response.StatusCode());
    const bool success = message.StatusCode == StatusCode::Completed;
    const bool refused = response.StatusCode() >= 400 && response.StatusCode() < 500;
    if (!success && !refused) return message;
    try {
        const bfn::JsonSerializer reader;
        if (success)
            message.Data = reader.FromText<TData>(response.Content());
        else
            message.ErrorData = reader.FromText<TError>(response.Content());
    } catch (const std::exception& error) {
        ReportUndecodableAnswer(endpoint, error);
        message.StatusCode = StatusCode::Failed;
    }
    return message;
}

}  // namespace lexiburst::level_bank
