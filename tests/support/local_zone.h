#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace lexiburst::test {

// Runs a scope in a fixed time zone (a POSIX TZ text such as "EST5" or
// "CET-1CEST,M3.5.0,M10.5.0/3"), restoring the machine's zone afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> _old;
};

}  // namespace lexiburst::test
