#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/bundle_hash.h"
#include "engine/scene/component.h"

namespace engine {

// Our bundle file: data only, never code.
//
//   "LXBUNDLE", format version (u32), bundle name (u16 length + bytes),
//   entry count (u32), then per entry: kind (u8), name (u16 length + bytes),
//   offset and size (u64 each, offset from the file's start), then the
//   entries' bytes. Numbers are little-endian.
//
// A template entry is an object tree as JSON: {"name", "active", "rect":
// {"anchor_min", "anchor_max", "pivot", "size", "position"}, "components":
// [{"type", "fields", "references": {field: path or [paths]}, "events": {event:
// [{"target": path, "component": type, "method": name}]}}], "children":
// [...]}. Paths name objects inside the same template ("" is its root, "A/B"
// a descendant). A texture entry holds PNG bytes. A manifest entry holds
// {"bundles": [{"name", "hash"}]}.
enum class BundleEntryKind : std::uint8_t { Template = 1, Texture = 2, Manifest = 3 };

struct BundleSettings {
    static constexpr std::uint64_t DefaultMaxBundleBytes = 32ull * 1024 * 1024;
    static constexpr std::uint32_t DefaultMaxEntries = 1024;
    static constexpr int MaxTemplateDepth = 64;
    // A bundle file bigger than this, or with more entries, is refused
    // before anything in it is read.
    static inline std::uint64_t maxBundleBytes = DefaultMaxBundleBytes;
    static inline std::uint32_t maxEntries = DefaultMaxEntries;
};

// Why a bundle was refused, naming the bundle and, when one is at fault, the entry.
class BundleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BundleFileEntry {
    BundleEntryKind kind = BundleEntryKind::Template;
    std::string name;
    std::string bytes;
};

// An object template, checked against the component registry when its
// bundle was read.
class ObjectTemplateAsset : public Asset {
public:
    Json tree;
};

// A picture as PNG bytes; decoding waits for whoever uses it.
class TextureAsset : public Asset {
public:
    std::vector<unsigned char> png;
};

// The bundles a manifest bundle lists, in its order, with their hashes.
class AssetBundleManifest : public Asset {
public:
    std::vector<std::pair<std::string, BundleHash>> bundles;

    std::vector<std::string> GetAllAssetBundles() const;
    // A zero hash for a name the manifest does not list.
    BundleHash GetAssetBundleHash(std::string_view bundleName) const;
};

// The file's bytes; entries keep the order given. Throws BundleFormatError
// for a name longer than 65535 bytes.
std::string WriteBundleFile(std::string_view bundleName, const std::vector<BundleFileEntry>& entries);

// Reads a whole bundle file, checking every entry; anything unknown, out of
// bounds, too deep or too big refuses the whole bundle (BundleFormatError).
// `label` names the bundle in errors until its own name is read.
std::shared_ptr<AssetBundle> ReadBundleFile(std::string_view bytes, std::string_view label = "bundle");

// Builds a checked template's objects under a new inactive root of the
// active scene, so nothing of it runs until a copy is made. Throws
// BundleFormatError for fields that do not read.
SceneObject* InstantiateObjectTemplate(const ObjectTemplateAsset& asset, std::string_view bundleName);

// The tree a template's objects were built from, kept on its root. A plain
// component, so a copy of the root takes it along and the copy's handlers
// can be bound again (engine::Event copies start empty).
class ObjectTemplateSource : public Component {
public:
    Json tree;
};

// Binds the template's event handlers on a copy of a built template (made
// with engine::Instantiate), to the copy's own components. Nothing for an
// object that was not built from a template.
void ConnectCopiedTemplate(SceneObject& copyRoot);

// True for a name that can be a folder name as it is: not empty, not "."
// or "..", no "/", "\" or NUL.
bool IsPlainName(std::string_view name);

}  // namespace engine
