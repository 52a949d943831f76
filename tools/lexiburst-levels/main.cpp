// lexiburst-levels: makes and checks the built-in chapter set.
//
//   lexiburst-levels bundle [--levels DIR] [--out FILE]
//   lexiburst-levels check [--resources DIR]
//
// `bundle` writes the authored level files (by default content/levels of the
// source tree the packaged resources belong to) as the built-in chapter set
// (by default the packaged one). `check` reads that set through the game's
// own reader and loader, and the offline settings files through their
// records, strictly. Exit 0 on success, 1 on an error in the data, 2 on
// a wrong command line.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "engine/storage/storage.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "tools/lexiburst-levels/level_bundle.h"
#include "tools/lexiburst-levels/levels_check.h"
#include "tools/lexiburst-levels/settings_check.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: lexiburst-levels bundle [--levels DIR] [--out FILE]\n"
    "       lexiburst-levels check [--resources DIR]\n"
    "  bundle: writes DIR/level-NNN.json, in order, as the built-in chapter set FILE.\n"
    "  check:  reads the built-in chapter set under DIR, prints a line per level and\n"
    "          every error as \"level-NNN: ...\"; then reads the offline settings\n"
    "          under DIR strictly, every error as \"FILE: ...\".\n";

fs::path PackagedResources(const char* argv0) {
    std::error_code ec;
    const auto self = fs::canonical("/proc/self/exe", ec);
    const auto link = (ec ? fs::path(argv0) : self).parent_path() / "resources";
    const auto resolved = fs::canonical(link, ec);
    return ec ? link : resolved;
}

fs::path ChapterSetFile(const fs::path& resources) {
    return resources / (std::string(lexiburst::ChapterRemoteConfigDataCtrl::OfflineChapterSetResource) + ".txt");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    const std::string verb = argc >= 2 ? argv[1] : "";
    if (verb != "bundle" && verb != "check") {
        std::cerr << kUsage;
        return 2;
    }
    const fs::path resources = PackagedResources(argv[0]);
    fs::path levels = resources.parent_path() / "content" / "levels";
    fs::path out = ChapterSetFile(resources);
    fs::path checked = resources;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (verb == "bundle" && arg == "--levels" && hasValue) {
            levels = argv[++i];
        } else if (verb == "bundle" && arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (verb == "check" && arg == "--resources" && hasValue) {
            checked = argv[++i];
        } else {
            std::cerr << "lexiburst-levels: unexpected argument \"" << arg << "\"\n" << kUsage;
            return 2;
        }
    }
    if (verb == "check") {
        const bool levels = lexiburst::tools::CheckLevels(checked, std::cout, std::cerr);
        const bool settings = lexiburst::tools::CheckPackagedSettings(std::cerr);
        return levels && settings ? 0 : 1;
    }
    try {
        const auto bundle = lexiburst::tools::BundleLevels(levels);
        engine::Storage::WriteFileAtomic(out, bundle);
        std::cout << "wrote " << out.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "lexiburst-levels: " << e.what() << "\n";
        return 1;
    }
}
