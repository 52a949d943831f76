#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Who may read a file written through Storage: everyone (the usual 0644),
// or its owner alone (0600), for files that hold credentials.
enum class FileAccess { Shared, OwnerOnly };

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
    // folders. Throws std::runtime_error on failure, leaving the target as it
    // was; a target that exists and is not a regular file is refused. The
    // new file has the access asked for, whatever the old one had.
    static void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                FileAccess access = FileAccess::Shared);
    // Writes the whole file in place (created or truncated), flushed to disk.
    // Throws std::runtime_error on failure. Prefer WriteFileAtomic for
    // anything a crash must not tear.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    // Caps on what one read takes in, by the kind of file: no save or
    // setting of ours comes near the first, no pack, config or resource
    // near the second. Anything bigger is not ours and would take the
    // memory and the frame.
    static constexpr std::uintmax_t MaxSaveBytes = 16u * 1024u * 1024u;
    static constexpr std::uintmax_t MaxContentBytes = 64u * 1024u * 1024u;

    // The whole file, or nothing when it does not exist or cannot be read
    // (see ReadRegularFile; the reason is dropped).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::uintmax_t maxBytes = MaxContentBytes);
    // The whole file, nothing when it does not exist. Only a regular file is
    // read (a link is followed to one): a pipe would block the reader for
    // ever and a device like /dev/zero never ends. Throws std::runtime_error
    // naming the file and the reason for anything else, for a file of more
    // than `maxBytes` and for a failed read.
    static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

    // An open, empty file beside a target, named "<target>.tmp<pid>-<n>".
    // It is created exclusively, so an existing file or a planted link of
    // that name is never written through.
    struct TemporaryFile {
        int fd = -1;
        std::filesystem::path path;
    };
    // Throws std::runtime_error when no such file can be made.
    static TemporaryFile CreateTemporaryBeside(const std::filesystem::path& target,
                                               FileAccess access = FileAccess::Shared);
    // Flushes and closes the temporary, then renames it over the target. On
    // failure the temporary is removed and std::runtime_error thrown with
    // the system's reason; the target stays as it was.
    static void ReplaceWithTemporary(TemporaryFile& temporary, const std::filesystem::path& target);
    // Throws std::runtime_error when the target exists as anything but a
    // regular file (a folder, a device, a pipe): replacing it would lose it
    // or write where nobody looks.
    static void RefuseNonRegularTarget(const std::filesystem::path& target);

    // Moves a file (or anything else at `path`) aside as "<path><suffix>",
    // or "<path><suffix>.1", ".2", ... when that name is taken: an earlier
    // copy is never replaced. Returns where it went; throws
    // std::runtime_error when it cannot be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

    // Empty when a file can be made in `folder`, else the system's reason
    // ("Permission denied", "Read-only file system"). Leaves nothing behind.
    static std::string WhyNotWritable(const std::filesystem::path& folder);

    // Removes the temporaries that writes interrupted by a crash left under
    // `folder` (its sub-folders at any depth; links are not followed). Only
    // names of our own pattern are taken, once their writer no longer runs,
    // its id now names another program, or they have not been written for
    // an hour.
    // Returns how many were removed.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);
    // True for "<name>.tmp<digits>-<digits>", with the writer's process id.
    static std::optional<std::int64_t> TemporaryWriterOf(const std::filesystem::path& path);

private:
    static inline std::filesystem::path _persistentDataPath;
};

}  // namespace engine
