/*
 * Wraps an HTTP method name, hands out one shared constant for each common verb, and compares
 * names with ASCII case folded while the stored spelling stays as given.
 */
#include "sdk/core/http/http_method.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bfn {

namespace {

// Folds only A to Z and leaves other bytes alone, so the result does not depend on the process
// locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

HttpMethod::HttpMethod(std::string method) : _method(std::move(method)) {
    if (_method.empty()) throw std::invalid_argument("An HTTP method needs a name");
}

// Built on the first call, and only once even if threads race, so static initialisers elsewhere
// can use it in whatever order they run.
const HttpMethod& HttpMethod::Get() {
    static const HttpMethod method("GET");
    return method;
}

const HttpMethod& HttpMethod::Post() {
    static const HttpMethod method("POST");
    return method;
}

const HttpMethod& HttpMethod::Put() {
    static const HttpMethod method("PUT");
    return method;
}

const HttpMethod& HttpMethod::Delete() {
    static const HttpMethod method("DELETE");
    return method;
}

const HttpMethod& HttpMethod::Head() {
    static const HttpMethod method("HEAD");
    return method;
}

const HttpMethod& HttpMethod::Patch() {
    static const HttpMethod method("PATCH");
    return method;
}

const HttpMethod& HttpMethod::Options() {
    static const HttpMethod method("OPTIONS");
    return method;
}

bool operator==(const HttpMethod& a, const HttpMethod& b) {
    // The four-iterator form also compares lengths, so "GET" against "GETS" is false and nothing
    // past the shorter name is read.
    return std::equal(a._method.begin(), a._method.end(), b._method.begin(), b._method.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace bfn
