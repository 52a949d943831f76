/*
 * Stores bundle bytes on the device under a path made of name and hash, and gives them back only
 * after hashing them again. Find and Keep both build their path with PathOf, so a name that is not
 * plain throws before any file is touched.
 */
#include "engine/resources/bundle_cache.h"

#include <stdexcept>

#include "engine/resources/bundle_file.h"
#include "engine/storage/storage.h"

namespace engine {

std::filesystem::path BundleCache::PathOf(std::string_view bundleName, const BundleHash& hash) {
    if (!IsPlainName(bundleName)) throw std::invalid_argument("Bundle name \"" + std::string(bundleName) + "\" is not a plain name");
    return Storage::PersistentDataPath() / "BundleCache" / std::string(bundleName) / hash.ToString();
}

std::optional<std::string> BundleCache::Find(std::string_view bundleName, const BundleHash& hash) {
    auto bytes = Storage::ReadFile(PathOf(bundleName, hash), BundleSettings::maxBundleBytes);
    if (!bytes || BundleHash::Of(*bytes) != hash) return std::nullopt;
    return bytes;
}

void BundleCache::Keep(std::string_view bundleName, const BundleHash& hash, std::string_view bytes) {
    Storage::WriteFileAtomic(PathOf(bundleName, hash), bytes);
}

}  // namespace engine
