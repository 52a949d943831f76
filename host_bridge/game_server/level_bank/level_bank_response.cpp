/*
 * Sorts HTTP statuses into call outcomes and logs bodies that could not be read, both on behalf of
 * ReadAnswer.
 */
#include "host_bridge/game_server/level_bank/level_bank_response.h"

#include "engine/core/log.h"

namespace lexiburst::level_bank {

StatusCode StatusOf(std::int32_t httpStatusCode) {
    if (httpStatusCode >= 200 && httpStatusCode < 300) return StatusCode::Completed;
    if (httpStatusCode >= 500) return StatusCode::ServerError;
    // Takes all that is left, including 3xx and values below 200: 404 and 302 are Failed, 503 is
    // ServerError.
    return StatusCode::Failed;
}

void ReportUndecodableAnswer(std::string_view endpoint, const std::exception& error) {
    // The exception is built only to be logged, not thrown, so ReadAnswer can still return a
    // message.
    engine::Log::Exception(ServerResponseDeserializationException(std::string(endpoint), error));
}

}  // namespace lexiburst::level_bank
