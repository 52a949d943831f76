#pragma once

#include <stdexcept>
#include <string>

namespace lexiburst {

// A behaviour was set up on an object that lacks a component it needs.
class MissingComponentError : public std::runtime_error {
public:
    explicit MissingComponentError(const std::string& message) : std::runtime_error(message) {}
};

// An object a behaviour was given is not there (never set, or destroyed).
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& message) : std::runtime_error(message) {}
};

// An object is there but is not of the kind asked for.
class InvalidCastError : public std::runtime_error {
public:
    explicit InvalidCastError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexiburst
