#pragma once

#include <exception>
#include <string>

namespace bfn::ads::http {

// An answer of an ads endpoint that could not be read as its record. It is
// reported to the engine's exception log, never thrown at the caller.
class ServerResponseDeserializationException : public std::exception {
public:
    ServerResponseDeserializationException(std::string endpoint, const std::exception& inner);

    const char* what() const noexcept override { return _message.c_str(); }
    // The reading failure's own message.
    const std::string& Message() const { return _message; }
    // The endpoint, a line break, the reading failure's type name, a line
    // break, and that failure's own trace (empty when it carries none).
    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _message;
    std::string _stackTrace;
};

}  // namespace bfn::ads::http
