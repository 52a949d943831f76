// Seeded mutation of what the game reads from outside: JSON text, the saves,
// level lines and whole packs. Every outcome must be a value or an exception
// of the reader; a crash, a hang or a sanitizer report is the failure. The
// seeds and the number of rounds are fixed, so a run is the same every time
// and bounded; the sanitized build in CI runs it too.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/persistence/progression_json.h"
#include "foundation/start_up/general_progression_service.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/progression/mechanics_progression_service.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/load_levels.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/progress/roadmap_progression_service.h"
#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/level/level_bounds.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::EngineTest;

constexpr int kRoundsPerSeed = 2000;

// Pieces that steer a mutation towards the readers' edges: nesting, numbers
// beyond every type, escapes, and the members' own names.
constexpr std::array<std::string_view, 22> kTokens = {
    "[", "]", "{", "}", "\"", ",", ":", "null", "true", "-1", "0", "2147483648", "-2147483649", "1e999",
    "-0.0", "\"\\u0000\"", "\"\\ud800\"", "\xff", "\r", "\n", "[[[[[[[[[[[[[[[[", "{\"a\":{\"a\":{\"a\":",
};

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : _random(seed) {}

    std::string Mutate(std::string text) {
        const int edits = 1 + Below(4);
        for (int i = 0; i < edits; ++i) Edit(text);
        return text;
    }

private:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }
    std::size_t At(const std::string& text) { return text.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(text.size()) + 1)); }

    void Edit(std::string& text) {
        const std::size_t at = At(text);
        switch (Below(6)) {
            case 0:  // a byte changed
                if (at < text.size()) text[at] = static_cast<char>(Below(256));
                break;
            case 1:  // a token put in
                text.insert(at, kTokens[static_cast<std::size_t>(Below(static_cast<int>(kTokens.size())))]);
                break;
            case 2: {  // a stretch taken out
                const std::size_t length = static_cast<std::size_t>(Below(32));
                if (at < text.size()) text.erase(at, length);
                break;
            }
            case 3: {  // a stretch doubled
                const std::size_t length = static_cast<std::size_t>(1 + Below(64));
                if (at < text.size()) text.insert(at, text.substr(at, length));
                break;
            }
            case 4: {  // a number made another
                const auto digit = text.find_first_of("0123456789", at);
                if (digit != std::string::npos) text.replace(digit, 1, Below(2) ? "-9" : "99999999999");
                break;
            }
            default:  // cut short
                text.resize(at);
                break;
        }
    }

    std::mt19937 _random;
};

// Runs `read` over every mutation of every seed: it says whether the text
// was taken, and an exception is a refusal too. Both must happen, or the
// mutations never reach past the first check of the reader.
void Fuzz(const std::vector<std::string>& seeds, std::uint32_t seed, const std::function<bool(const std::string&)>& read) {
    Mutator mutator(seed);
    int taken = 0;
    int refused = 0;
    for (const std::string& text : seeds) {
        for (int round = 0; round < kRoundsPerSeed; ++round) {
            const std::string input = mutator.Mutate(text);
            try {
                ++(read(input) ? taken : refused);
            } catch (const std::exception&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

std::string PackagedChapterSet() {
    return engine::Resources::LoadText(ChapterRemoteConfigDataCtrl::OfflineChapterSetResource).value_or("");
}

class ReadersFuzzTest : public EngineTest {};

TEST_F(ReadersFuzzTest, TheJsonReaderTakesOrRefusesEveryMutation) {
    const std::vector<std::string> seeds = {
        R"({"a":[1,2,{"b":null}],"c":"d\u00e9","e":-1.5e3})",
        R"([[[[]]],{"x":{}},"",0])",
        "// comment\n{\"k\": /* inner */ true}",
    };
    Fuzz(seeds, 1, [](const std::string& text) {
        const engine::Json json = engine::ParseJson(text);
        // What was taken writes out and reads back the same.
        EXPECT_EQ(engine::ParseJson(engine::DumpJson(json)), json);
        return true;
    });
}

// As the save's service loads it, then written again.
template <typename Model>
bool ReadSave(const std::string& text) {
    auto model = std::make_shared<Model>();
    if (!engine::FromJsonText(text, *model)) return false;
    model->VersionUpgrade();
    model->Validate();
    model->OnLoad();
    SerializeProgressionData<Model>(*model);
    return true;
}

template <typename Model>
std::string FreshSave() {
    Model model;
    model.Initialise();
    return SerializeProgressionData<Model>(model);
}

TEST_F(ReadersFuzzTest, EverySaveReaderTakesOrRefusesEveryMutation) {
    struct Reader {
        std::string seed;
        std::function<bool(const std::string&)> read;
    };
    const std::vector<Reader> readers = {
        {FreshSave<GeneralProgressionDataModel>(), ReadSave<GeneralProgressionDataModel>},
        {FreshSave<ChapterProgressionDataModel>(), ReadSave<ChapterProgressionDataModel>},
        {FreshSave<LevelProgressionDataModel>(), ReadSave<LevelProgressionDataModel>},
        {FreshSave<RoadmapProgressionDataModel>(), ReadSave<RoadmapProgressionDataModel>},
        {FreshSave<MechanicsProgressionDataModel>(), ReadSave<MechanicsProgressionDataModel>},
        {FreshSave<PowerupsProgressionDataModel>(), ReadSave<PowerupsProgressionDataModel>},
        {FreshSave<DynamicDifficultyProgressionDataModel>(), ReadSave<DynamicDifficultyProgressionDataModel>},
        {FreshSave<PlayerLivesProgressionDataModel>(), ReadSave<PlayerLivesProgressionDataModel>},
    };
    std::uint32_t seed = 100;
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.seed);
        Fuzz({reader.seed}, ++seed, reader.read);
    }
}

TEST_F(ReadersFuzzTest, TheLevelLineReaderTakesOrRefusesEveryMutation) {
    const auto lines = SplitLevelPackLinesDroppingEmpty(PackagedChapterSet());
    ASSERT_GE(lines.size(), 3u);
    // An authored board, a drawn one with mechanics, and a constrained level.
    const std::vector<std::string> seeds = {lines[0], lines[2], lines[10]};
    Fuzz(seeds, 2, [](const std::string& line) {
        GsLevelDataWrapper wrapper;
        if (!engine::FromJsonText(line, wrapper) || !wrapper.Data) return false;
        return LevelBounds::Broken(*wrapper.Data).empty();
    });
}

TEST_F(ReadersFuzzTest, ThePackReaderTakesOrRefusesEveryMutationAndKeepsOnlyLevelsWithinBounds) {
    const auto lines = SplitLevelPackLinesDroppingEmpty(PackagedChapterSet());
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> seeds = {lines[0] + "\n" + lines[1] + "\r\n" + lines[2] + "\r" + lines[3] + "\n"};
    Fuzz(seeds, 3, [](const std::string& pack) {
        if (!LoadLevels(SplitLevelPackLines(pack), ChapterRemoteConfigDataCtrl::BuiltInChapterSetId)) return false;
        for (const auto& level : ChaptersState::RawLevelsData) {
            if (!level || !level->Data) continue;
            EXPECT_TRUE(LevelBounds::Broken(*level->Data).empty()) << level->Data->name;
        }
        return true;
    });
}

}  // namespace
}  // namespace lexiburst
