#pragma once

#include <string>

#include "engine/text/date_time.h"

namespace bfn {

// How the pacing lines and the check event write their values.
struct PacingTexts {
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    // The shortest text that reads back; "Infinity" and "-Infinity" for the
    // infinite values, "NaN" for no number.
    static std::string Number(double value);
    static std::string Number(float value);
    // "MM/dd/yyyy HH:mm:ss", the invariant general date and time form.
    static std::string GeneralDateTime(const engine::DateTime& utc);
};

}  // namespace bfn
