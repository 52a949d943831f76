#pragma once

#include <stdexcept>
#include <string>

namespace lexiburst {

// Raised when a query needs a record or service that is not there.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexiburst
