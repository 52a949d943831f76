/*
 * Builds the error's text and its member path. The path grows from the inside out: each container
 * that catches the error throws a copy with its own step put in front.
 */
#include "engine/json/json_error.h"

#include <utility>

namespace engine {

JsonError::JsonError(const std::string& message, std::string path)
    : std::runtime_error(Compose(message, path)), _message(message), _path(std::move(path)) {}

JsonError::JsonError(const JsonError& other) = default;
JsonError& JsonError::operator=(const JsonError& other) = default;
JsonError::~JsonError() = default;

// A dot is added only before a name: "score" becomes "[2].score" in element 2, then
// "levels[2].score" in member "levels".
JsonError JsonError::InMember(const std::string& key) const {
    return JsonError(_message, _path.empty() || _path.front() == '[' ? key + _path : key + "." + _path);
}

JsonError JsonError::InElement(std::size_t index) const {
    const std::string step = "[" + std::to_string(index) + "]";
    return JsonError(_message, _path.empty() || _path.front() == '[' ? step + _path : step + "." + _path);
}

std::string JsonError::Compose(const std::string& message, const std::string& path) {
    return path.empty() ? message : "at \"" + path + "\": " + message;
}

}  // namespace engine
