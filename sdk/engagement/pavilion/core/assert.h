#pragma once

#include <string>
#include <string_view>

#ifdef PAVILION_ENABLE_ASSERT
#include "engine/core/log.h"
#endif

namespace bfn::pavilion {

// Development checks of Pavilion's own assumptions. They take part only in a
// build that defines PAVILION_ENABLE_ASSERT, where a failed check logs its
// message as an error; every other build compiles them to nothing.
struct Assert {
    static void IsTrue([[maybe_unused]] bool value, [[maybe_unused]] std::string_view message = {}) {
#ifdef PAVILION_ENABLE_ASSERT
        if (!value) Fail(message);
#endif
    }
    static void IsFalse([[maybe_unused]] bool value, [[maybe_unused]] std::string_view message = {}) {
#ifdef PAVILION_ENABLE_ASSERT
        if (value) Fail(message);
#endif
    }
    static void IsNotNull([[maybe_unused]] const void* value, [[maybe_unused]] std::string_view message = {}) {
#ifdef PAVILION_ENABLE_ASSERT
        if (!value) Fail(message);
#endif
    }

    // "[Pavilion] " + message: the form of every line Pavilion writes.
    static std::string GetFormattedMessage(std::string_view message) {
        return std::string("[Pavilion] ").append(message);
    }

private:
#ifdef PAVILION_ENABLE_ASSERT
    static void Fail(std::string_view message) {
        engine::Log::Error(GetFormattedMessage(message.empty() ? std::string_view("Assertion failed") : message));
    }
#endif
};

}  // namespace bfn::pavilion
