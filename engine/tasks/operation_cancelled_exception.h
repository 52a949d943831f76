#pragma once

#include <exception>

namespace engine {

// Thrown when awaited work was canceled. A task whose body ends with this
// exception reads as canceled, not as faulted.
class OperationCancelledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace engine
