#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

// Every failure of the JSON layer: malformed text, a value of the wrong kind,
// an unknown "$type", a record that refers back to itself. The text names
// the member path where it happened ("at \"levels[2].score\": ...").
//
// Its members are defined in json_error.cpp: every codec throws and rethrows
// it, and inline bodies would be compiled again in each file that reads or
// writes JSON.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message, std::string path = {});
    JsonError(const JsonError& other);
    JsonError& operator=(const JsonError& other);
    ~JsonError() override;

    const std::string& Message() const { return _message; }
    const std::string& Path() const { return _path; }

    // The same error seen from the member or element that holds the value.
    JsonError InMember(const std::string& key) const;
    JsonError InElement(std::size_t index) const;

private:
    static std::string Compose(const std::string& message, const std::string& path);

    std::string _message;
    std::string _path;
};

}  // namespace engine
