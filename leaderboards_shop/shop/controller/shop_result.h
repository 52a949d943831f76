#pragma once

#include <exception>
#include <optional>
#include <string>

namespace lexiburst {

// How building the shop ended. A number, not an exception, so that every
// screen can show its own message for it.
struct ErrorCode {
    static constexpr int None = 0;
    static constexpr int OperationCancelled = 10;
    // Shown by the status view when the shop could not open; the controller
    // never gives it.
    static constexpr int FailedToOpenShop = 100;
    static constexpr int FailedToFetchCatalog = 200;
    static constexpr int NoProductsAvailable = 210;
};

struct Result {
    int ErrorCode = lexiburst::ErrorCode::None;
    std::optional<std::string> Info;
    std::exception_ptr Exception;

    bool IsError() const { return ErrorCode != lexiburst::ErrorCode::None; }
};

}  // namespace lexiburst
