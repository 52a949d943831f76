/*
 * Turns a resource name into a file under the root and reads it as text, bytes or JSON. Loads
 * share one path: FindUnder checks the name before it touches the disk, tries it as an exact file,
 * then as a stem, and the result is read whole. A name that matches no file gives nothing rather
 * than an error. The asynchronous loads copy the root when they are called, so a later SetRoot
 * does not change a load already under way.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/json_codec.h"
#include "engine/json/json_error.h"
#include "engine/json/json_text.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"

namespace engine {

namespace fs = std::filesystem;

void Resources::SetRoot(const fs::path& root) { _root = root; }
const fs::path& Resources::Root() { return _root; }

namespace {

void RefuseUnsafe(std::string_view name) {
    const fs::path path{std::string(name)};
    // A leading slash is tested by itself because on Windows "/a" has no drive and so does not
    // count as absolute.
    bool unsafe = name.empty() || path.is_absolute() || name.front() == '/' || name.front() == '\\';
    // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
    for (const auto& segment : path) unsafe = unsafe || segment == "..";
    if (unsafe) throw std::invalid_argument("Refused resource name \"" + std::string(name) + "\": it must be a relative path without \"..\"");
}

// Takes the root as a value, so a worker thread never reads the setting.
std::optional<fs::path> FindUnder(const fs::path& root, std::string_view name) {
    RefuseUnsafe(name);
    const fs::path wanted = root / fs::path(std::string(name));
    std::error_code ec;
    // An exact match wins, so a name may also carry its extension.
    if (fs::is_regular_file(wanted, ec)) return wanted;
    const fs::path folder = wanted.parent_path();
    const std::string stem = wanted.filename().string();
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    // Several files can share a stem; pick the same one every time.
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Only the last extension is cut off: "tutorial" matches "tutorial.json" but not
        // "tutorial.en.json", whose stem is "tutorial.en".
        if (entry.is_regular_file() && entry.path().stem().string() == stem) matches.push_back(entry.path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorted, "logo.json" comes before "logo.png" and is the one
    // returned.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::optional<std::string> LoadTextUnder(const fs::path& root, std::string_view name) {
    const auto path = FindUnder(root, name);
    if (!path) return std::nullopt;
    return Storage::ReadFile(*path);
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view name) { return FindUnder(_root, name); }

std::optional<std::string> Resources::LoadText(std::string_view name) { return LoadTextUnder(_root, name); }

Task<std::optional<std::string>> Resources::LoadTextAsync(std::string name) {
    return RunOnWorker([root = _root, name = std::move(name)] { return LoadTextUnder(root, name); });
}

Task<std::optional<nlohmann::ordered_json>> Resources::LoadJsonAsync(std::string name) {
    return RunOnWorker([root = _root, name = std::move(name)]() -> std::optional<nlohmann::ordered_json> {
        const auto text = LoadTextUnder(root, name);
        if (!text) return std::nullopt;
        return ParseJson(*text);
    });
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view name) {
    const auto text = LoadText(name);
    if (!text) return std::nullopt;
    // Copied by length, so zero bytes inside the data are kept.
    return std::vector<unsigned char>(text->begin(), text->end());
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view name) {
    const auto text = LoadText(name);
    if (!text) return std::nullopt;
    return ParseJson(*text);
}

}  // namespace engine
