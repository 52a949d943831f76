// lexiburst-levels: makes and checks the built-in chapter set.
//
//   lexiburst-levels bundle [--levels DIR] [--out FILE]
//   lexiburst-levels check [--resources DIR] [--level N] [--no-play]
//   lexiburst-levels play [--resources DIR] [--level N] [--seeds A-B] [--log]
//
// `bundle` writes the authored level files (by default content/levels of the
// source tree the packaged resources belong to) as the built-in chapter set
// (by default the packaged one). `check` reads that set through the game's
// own reader and loader, and the offline settings files through their
// records, strictly, then has the player bot play every level over seeds 1
// to 20 in the real game, headless. `play` has the bot play and prints a
// row per round. Exit 0 on success, 1 on an error in the data (for `play`,
// a round that did not end or logged an error), 2 on a wrong command line.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/storage.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "tools/lexiburst-levels/bot_play.h"
#include "tools/lexiburst-levels/level_bundle.h"
#include "tools/lexiburst-levels/levels_check.h"
#include "tools/lexiburst-levels/settings_check.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: lexiburst-levels bundle [--levels DIR] [--out FILE]\n"
    "       lexiburst-levels check [--resources DIR] [--level N] [--no-play]\n"
    "       lexiburst-levels play [--resources DIR] [--level N] [--seeds A-B] [--log]\n"
    "  bundle: writes DIR/level-NNN.json, in order, as the built-in chapter set FILE.\n"
    "  check:  reads the built-in chapter set under DIR, prints a line per level and\n"
    "          every error as \"level-NNN: ...\"; when all read, the player bot plays\n"
    "          each level (or level N) over seeds 1-20 in the game, headless, and a\n"
    "          level it wins on fewer than 18, wins without a word, that leaves a\n"
    "          cell empty on a settled board, never ends or logs an error fails\n"
    "          (--no-play: the reading checks alone); then reads the offline\n"
    "          settings under DIR strictly, every error as \"FILE: ...\".\n"
    "  play:   the player bot plays every level (or level N) over seeds A to B\n"
    "          (1-20 by default) in the game, headless, and prints a row a round:\n"
    "          level, seed, won or lost, moves used of the budget, words played,\n"
    "          stuck turns and the missions' progress at the end; --log shows the\n"
    "          game's log on stderr.\n";

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// "A-B" or "A", seeds from 1.
bool ParseSeeds(const std::string& text, unsigned& first, unsigned& last) {
    const auto dash = text.find('-');
    const auto a = Number(text.substr(0, dash));
    const auto b = dash == std::string::npos ? a : Number(text.substr(dash + 1));
    if (!a || !b || *a > *b) return false;
    first = static_cast<unsigned>(*a);
    last = static_cast<unsigned>(*b);
    return true;
}

int Play(const fs::path& resources, std::optional<int> level, unsigned firstSeed, unsigned lastSeed, bool echoLog) {
    lexiburst::tools::BotPlay play(resources, echoLog);
    if (!play.startError().empty()) {
        std::cerr << "lexiburst-levels: the game did not start: " << play.startError() << "\n";
        return 1;
    }
    if (level && *level > play.LevelCount()) {
        std::cerr << "lexiburst-levels: no level " << *level << " among the " << play.LevelCount() << " packaged\n";
        return 2;
    }
    bool clean = true;
    bool header = true;
    for (int n = 1; n <= play.LevelCount(); ++n) {
        if (level && n != *level) continue;
        const auto summary = play.PlayLevel(n, firstSeed, lastSeed);
        lexiburst::tools::PrintRoundsTable(summary.rounds, header, std::cout);
        header = false;
        for (const auto& round : summary.rounds) clean = clean && round.ended && round.errors.empty();
    }
    return clean ? 0 : 1;
}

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
    if (verb != "bundle" && verb != "check" && verb != "play") {
        std::cerr << kUsage;
        return 2;
    }
    const fs::path resources = PackagedResources(argv[0]);
    fs::path levels = resources.parent_path() / "content" / "levels";
    fs::path out = ChapterSetFile(resources);
    fs::path checked = resources;
    lexiburst::tools::LevelCheckOptions checkOptions;
    unsigned firstSeed = 1;
    unsigned lastSeed = 20;
    bool echoLog = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (verb == "bundle" && arg == "--levels" && hasValue) {
            levels = argv[++i];
        } else if (verb == "bundle" && arg == "--out" && hasValue) {
            out = argv[++i];
        } else if ((verb == "check" || verb == "play") && arg == "--resources" && hasValue) {
            checked = argv[++i];
        } else if ((verb == "check" || verb == "play") && arg == "--level" && hasValue && Number(argv[i + 1])) {
            checkOptions.level = Number(argv[++i]);
        } else if (verb == "check" && arg == "--no-play") {
            checkOptions.play = false;
        } else if (verb == "play" && arg == "--log") {
            echoLog = true;
        } else if (verb == "play" && arg == "--seeds" && hasValue && ParseSeeds(argv[i + 1], firstSeed, lastSeed)) {
            ++i;
        } else {
            std::cerr << "lexiburst-levels: unexpected argument \"" << arg << "\"\n" << kUsage;
            return 2;
        }
    }
    if (verb == "play") return Play(checked, checkOptions.level, firstSeed, lastSeed, echoLog);
    if (verb == "check") {
        const bool levels = lexiburst::tools::CheckLevels(checked, std::cout, std::cerr, checkOptions);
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
