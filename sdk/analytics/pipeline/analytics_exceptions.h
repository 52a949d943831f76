#pragma once

#include <exception>

namespace bfn {

// An event sent before the pipeline's Init.
class NotInitializedException : public std::exception {
public:
    const char* what() const noexcept override { return "NotInitializedException"; }
};

// A handler added after the pipeline's Init.
class AlreadyInitializedException : public std::exception {
public:
    const char* what() const noexcept override { return "AlreadyInitializedException"; }
};

}  // namespace bfn
