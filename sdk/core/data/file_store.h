#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace bfn::file_store {

// The file operations behind the SDK's file data sources. Each throws
// std::runtime_error naming the path and the reason when the system refuses.

// A file (not a folder) is at the path.
bool FileExists(const std::filesystem::path& path);

// The whole file as UTF-8 text (see DecodeTextFileBytes). Only a regular
// file of at most `maxBytes` is read (engine::Storage::ReadRegularFile): a
// pipe or a device at the path is refused, never waited on.
std::string ReadText(const std::filesystem::path& path, std::uintmax_t maxBytes = std::uintmax_t{64} << 20);

// Whether the path has a folder part that a save can create: not empty, not
// a bare file name, not a root alone, no NUL byte.
bool HasDirectoryPart(const std::filesystem::path& path);

// The path of the sibling every save writes first: the path with ".temp".
std::filesystem::path TempPathOf(const std::filesystem::path& path);

// Creates the folders, writes the bytes to the ".temp" sibling (kept
// afterwards, holding the same bytes), then replaces the target in one
// rename, so the target is always either its old or its new content.
// Both files get `access`.
void WriteThroughTemp(const std::filesystem::path& path, std::string_view bytes,
                      engine::FileAccess access = engine::FileAccess::Shared);

// Removes the file when there is one.
void DeleteIfExists(const std::filesystem::path& path);

}  // namespace bfn::file_store
