#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace bfn {

// A failure around one HTTP request, with what caused it.
class HttpRequestException : public std::runtime_error {
public:
    explicit HttpRequestException(const std::string& message, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

}  // namespace bfn
