// lexiburst-visuals: checks the authored visual data before it ships.
//
//   lexiburst-visuals check [--resources DIR]
//
// DIR is a resource root holding VisualData/ (by default the resources
// installed next to the program). Exits 0 when every file reads cleanly,
// 1 on any error in the data, 2 on a wrong command line.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/lexiburst-visuals/visuals_check.h"

namespace {

constexpr const char* kUsage =
    "usage: lexiburst-visuals check [--resources DIR]\n"
    "  Reads the visual data index and every file under DIR/VisualData, prints each\n"
    "  database with its record count by kind, and every error.\n";

std::filesystem::path PackagedResources(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::canonical("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(argv0) : self).parent_path() / "resources";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 2 || std::string(argv[1]) != "check") {
        std::cerr << kUsage;
        return 2;
    }
    std::filesystem::path resources = PackagedResources(argv[0]);
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::cerr << "lexiburst-visuals: unexpected argument \"" << arg << "\"\n" << kUsage;
            return 2;
        }
    }
    return lexiburst::tools::CheckVisualData(resources, std::cout, std::cerr) ? 0 : 1;
}
