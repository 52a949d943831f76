#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace bfn::pavilion {

// Pavilion's lines in the engine log, each "[Pavilion] " + message. The
// context names the object a line is about; the engine log keeps no link to
// objects, so it is accepted and the line reads the same.
struct Logger {
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);
};

}  // namespace bfn::pavilion
