#pragma once

#include <stdexcept>
#include <string>

namespace lexiburst {

// A file or packaged resource that was needed is not there.
class FileNotFoundException : public std::runtime_error {
public:
    explicit FileNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexiburst
