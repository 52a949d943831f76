#pragma once

#include <cstdint>

#include "engine/text/date_time.h"
#include "sdk/ads/providers/http/status_code.h"
#include "sdk/core/http/http_response.h"
#include "sdk/core/serialization/data_value.h"

namespace bfn::ads::http {

// What the ads client says about one request, whatever its body types.
struct ResponseStatus {
    http::StatusCode StatusCode = http::StatusCode::Failed;
    // The HTTP response code; 0 until an answer arrives.
    std::int32_t HttpStatusCode = 0;
    // When the send began, in UTC.
    engine::DateTime RequestStartTime;
};

// One answer: Data is the body of an answer below 400, ErrorData the body
// of one from 400 to 499. Body types are records or optionals, so that a
// body that was not read is visible as none.
template <typename TData, typename TError>
struct ResponseMessage : ResponseStatus {
    static_assert(bfn::http_detail::CanBeNone<DataValue<TData>> && bfn::http_detail::CanBeNone<DataValue<TError>>,
                  "answer bodies are records, texts or std::optional values");

    DataValue<TData> Data{};
    DataValue<TError> ErrorData{};

    // Only a plain 200 with a body counts: a 204 or a redirect's body is an
    // answer, but not the one asked for.
    bool IsSuccessful() const {
        return HttpStatusCode == 200 && StatusCode == http::StatusCode::Completed && !bfn::http_detail::IsNone(Data);
    }
};

}  // namespace bfn::ads::http
