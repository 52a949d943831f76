#pragma once

namespace bfn::ads::http {

// How a request through the ads client ended. The client itself only ever
// says Completed or Failed; ServerError is kept for the services' own use.
enum class StatusCode {
    Completed = 0,
    Failed = 1,
    ServerError = 2,
};

}  // namespace bfn::ads::http
