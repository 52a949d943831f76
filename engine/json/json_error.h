#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Every failure of the JSON layer: malformed text, a value of the wrong kind,
// an unknown "$type", a record that refers back to itself. The text names
// the member path where it happened ("at \"levels[2].score\": ...").
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message, std::string path = {})
        : std::runtime_error(Compose(message, path)), _message(message), _path(std::move(path)) {}

    const std::string& Message() const { return _message; }
    const std::string& Path() const { return _path; }

    // The same error seen from the member or element that holds the value.
    JsonError InMember(const std::string& key) const {
        return JsonError(_message, _path.empty() || _path.front() == '[' ? key + _path : key + "." + _path);
    }
    JsonError InElement(std::size_t index) const {
        const std::string step = "[" + std::to_string(index) + "]";
        return JsonError(_message, _path.empty() || _path.front() == '[' ? step + _path : step + "." + _path);
    }

private:
    static std::string Compose(const std::string& message, const std::string& path) {
        return path.empty() ? message : "at \"" + path + "\": " + message;
    }

    std::string _message;
    std::string _path;
};

}  // namespace engine
