#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The persistent data folder and safe whole-file writes into it.
struct Storage {
    // Chooses the persistent data folder once at start: "--data-dir DIR" (or
    // "--data-dir=DIR") on the command line, else LEXIBURST_DATA_DIR, else
    // $XDG_DATA_HOME/lexiburst, else ~/.local/share/lexiburst.
    static std::filesystem::path ChoosePersistentDataPath(const std::vector<std::string>& args);

    static void SetPersistentDataPath(const std::filesystem::path& path);
    static const std::filesystem::path& PersistentDataPath();

    // Writes to a sibling temporary file, then renames it over the target, so
    // that a crash never leaves a half-written file. Creates missing parent
    // folders. Throws std::runtime_error on failure, leaving the target as it was.
    static void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // Writes the whole file in place (created or truncated), flushed to disk.
    // Throws std::runtime_error on failure. Prefer WriteFileAtomic for
    // anything a crash must not tear.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

private:
    static inline std::filesystem::path _persistentDataPath;
};

}  // namespace engine
