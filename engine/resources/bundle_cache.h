#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/bundle_hash.h"

namespace engine {

// Bundle files kept across runs under their name and hash, at
// <persistent data>/BundleCache/<name>/<hash>, so an unchanged bundle is
// transferred once. Names must be plain (IsPlainName): a name is a folder.
struct BundleCache {
    static std::filesystem::path PathOf(std::string_view bundleName, const BundleHash& hash);
    // The kept file's bytes, or nothing when none is kept or what is kept
    // no longer has the hash (a damaged file is never served).
    static std::optional<std::string> Find(std::string_view bundleName, const BundleHash& hash);
    // Throws std::runtime_error when the file cannot be written, and
    // std::invalid_argument for a name that is not plain.
    static void Keep(std::string_view bundleName, const BundleHash& hash, std::string_view bytes);
};

}  // namespace engine
