#pragma once

#include <string>

namespace bfn {

// An HTTP method by its name. Names compare without regard to letter case,
// so "get" and "GET" are the same method; the name is sent as it was given.
class HttpMethod {
public:
    // The name must be a non-empty text (std::invalid_argument otherwise).
    explicit HttpMethod(std::string method);

    static const HttpMethod& Get();
    static const HttpMethod& Post();
    static const HttpMethod& Put();
    static const HttpMethod& Delete();
    static const HttpMethod& Head();
    static const HttpMethod& Patch();
    static const HttpMethod& Options();

    const std::string& Method() const { return _method; }

    friend bool operator==(const HttpMethod& a, const HttpMethod& b);

private:
    std::string _method;
};

}  // namespace bfn
