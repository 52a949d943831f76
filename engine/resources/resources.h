#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"

#include "engine/tasks/task.h"

namespace engine {

// Read-only packaged resources, looked up by a path without extension under
// the resource root ("Configs/tutorial" finds "Configs/tutorial.json").
// A name that is absolute or has a ".." segment is refused with
// std::invalid_argument, so no caller can read outside the root.
struct Resources {
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file a name resolves to, if any.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static bool Exists(std::string_view name) { return Find(name).has_value(); }
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view name);
    // Nothing when absent; throws JsonError for bad JSON (nested too deep among it).
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view name);

    // The same, read (and parsed) on a worker thread; the task completes on
    // the main thread, in frame step 5. A refused name or bad JSON faults
    // the task with the exception the plain load throws.
    static Task<std::optional<std::string>> LoadTextAsync(std::string name);
    static Task<std::optional<nlohmann::ordered_json>> LoadJsonAsync(std::string name);

private:
    static inline std::filesystem::path _root;
};

}  // namespace engine
