// Builds our bundle files (engine/resources/bundle_file.h) from folders of
// sources. The same sources always give the same bytes, so built bundles
// are committed beside their sources and a check proves they are fresh.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/json_text.h"
#include "engine/resources/bundle_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: lexiburst-bundle build <source folder> <bundle file> [--name <bundle name>]\n"
    "       lexiburst-bundle manifest <manifest file> [<bundle file>...]\n"
    "       lexiburst-bundle --help\n"
    "\n"
    "build     makes one bundle of the folder: every <name>.json is an object\n"
    "          template <name> (checked to be JSON, written compact), every\n"
    "          <name>.png a texture <name>. Files go in byte order of their names.\n"
    "          The bundle's name is --name, else the bundle file's name.\n"
    "manifest  makes a manifest bundle listing each given bundle file, in the\n"
    "          order given, under the name it carries and the hash of its bytes.\n";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // Stream buffer iterators copy the raw bytes, whitespace included; the empty braces make the
    // end iterator.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // A bare file name has no parent path, so there is no folder to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Gathers every entry before writing, so one bad source stops the build with the previous bundle
// untouched. An empty name means the output file's name is used.
int Build(const fs::path& source, const fs::path& output, std::string name) {
    if (!fs::is_directory(source)) throw std::runtime_error(source.string() + " is not a folder");
    std::vector<fs::path> files;
    // Looks only at the folder itself: subfolders are passed over, not searched.
    for (const auto& item : fs::directory_iterator(source))
        if (item.is_regular_file()) files.push_back(item.path());
    // Directory iteration has no set order, so without this sort the same sources could give
    // different bytes.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    std::vector<engine::BundleFileEntry> entries;
    for (const auto& file : files) {
        // The comparison is case-sensitive, so "icon.PNG" is refused.
        const std::string extension = file.extension().string();
        if (extension == ".json") {
            try {
                // Parsing and dumping both checks the JSON and drops its layout, so re-indenting a
                // source doesn't change the bundle.
                entries.push_back({engine::BundleEntryKind::Template, file.stem().string(),
                                   engine::DumpJson(engine::ParseJson(ReadAll(file)))});
            } catch (const std::exception& e) {
                // Parse errors don't know their file, so its path is put in front.
                throw std::runtime_error(file.string() + ": " + e.what());
            }
        } else if (extension == ".png") {
            entries.push_back({engine::BundleEntryKind::Texture, file.stem().string(), ReadAll(file)});
        } else {
            // A stray file is an error rather than skipped, so a misnamed source can't silently go
            // missing from the bundle.
            throw std::runtime_error(file.string() + ": neither a template (.json) nor a texture (.png)");
        }
    }
    if (name.empty()) name = output.filename().string();
    WriteAll(output, engine::WriteBundleFile(name, entries));
    return 0;
}

// The name a bundle file carries in its header.
std::string BundleNameOf(const std::string& bytes, const fs::path& file) {
    // The name's two-byte length follows the 8-byte signature and four bytes that aren't read
    // here.
    constexpr std::size_t nameAt = 8 + 4;
    // The size test comes first and also guarantees that both length bytes can be read below.
    if (bytes.size() < nameAt + 2 || bytes.compare(0, 8, "LXBUNDLE") != 0)
        throw std::runtime_error(file.string() + " is not a bundle file");
    // Low byte first: bytes 5 and 1 give 5 + 256 = 261. The casts keep bytes from 0x80 up from
    // turning negative where char is signed.
    const std::size_t size = static_cast<unsigned char>(bytes[nameAt]) | (static_cast<unsigned char>(bytes[nameAt + 1]) << 8);
    // substr would quietly return a shorter name from a truncated file.
    if (bytes.size() < nameAt + 2 + size) throw std::runtime_error(file.string() + " is cut short");
    return bytes.substr(nameAt + 2, size);
}

int Manifest(const fs::path& output, const std::vector<fs::path>& bundles) {
    engine::Json listed = engine::Json::array();
    for (const auto& bundle : bundles) {
        const std::string bytes = ReadAll(bundle);
        // The hash covers the whole bundle file, so the manifest has to be made again after any
        // listed bundle changes.
        listed.push_back({{"name", BundleNameOf(bytes, bundle)}, {"hash", engine::BundleHash::Of(bytes).ToString()}});
    }
    const engine::Json manifest = {{"bundles", listed}};
    WriteAll(output, engine::WriteBundleFile(output.filename().string(),
                                             {{engine::BundleEntryKind::Manifest, "AssetBundleManifest", engine::DumpJson(manifest)}}));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // No arguments and a request for help print the same text, but only the request counts as
    // success.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    try {
        // Argument counts are exact and --name has a fixed place; anything else falls through to
        // the usage text and exit code 2.
        if (args[0] == "build" && (args.size() == 3 || (args.size() == 5 && args[3] == "--name")))
            return Build(args[1], args[2], args.size() == 5 ? args[4] : std::string());
        // Two arguments are enough: a manifest without bundles is valid and lists none.
        if (args[0] == "manifest" && args.size() >= 2)
            return Manifest(args[1], std::vector<fs::path>(args.begin() + 2, args.end()));
    } catch (const std::exception& e) {
        std::cerr << "lexiburst-bundle: " << e.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
