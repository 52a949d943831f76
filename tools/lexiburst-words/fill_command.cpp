// lexiburst-words fill: the invisible hand's letter search on a board of
// its own, with the rules of an invisible-hand configuration.

#include "fill_command.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "board/dictionaries/rule_creation_container.h"
#include "board/dictionaries/word_list_file.h"
#include "board/invisible_hand/invisible_hand_character_strategy_v2.h"
#include "board/model/board_data_model.h"
#include "engine/json/json.h"
#include "engine/text/utf8.h"
#include "foundation/random/tracked_random.h"
#include "mechanics/invisible_hand/default_invisible_hand_config.h"
#include "mechanics/invisible_hand/invisible_hand_constants.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/invisible_hand/ivh_character_db.h"
#include "wordgrid/letter_search/letter_trie_of_letter_words.h"
#include "wordgrid/words/word_list_lines.h"

namespace lexiburst {
namespace {

// An empty path selects the default configuration. A path that cannot be opened, or whose text
// does not read as a configuration, throws, and FillCommand turns that into exit code 1.
std::shared_ptr<InvisibleHandConfigDataModel> ReadConfig(const std::string& path) {
    if (path.empty()) return DefaultInvisibleHandConfig();
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the config file " + engine::EscapeForLog(path));
    std::ostringstream text;
    text << file.rdbuf();
    auto config = std::make_shared<InvisibleHandConfigDataModel>();
    if (!engine::FromJsonText(text.str(), *config)) {
        throw std::runtime_error(engine::EscapeForLog(path) + " holds no invisibleHandConfig object");
    }
    return config;
}

// Each usable rule's trie, as the invisible-hand dictionary builds it: a
// line is "word,label" or a bare word.
void BuildRuleTries(const std::string& dictPath) {
    // Both come from static state, which is why FillCommand sets the current invisible hand before
    // calling this.
    const auto& runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData;
    const auto& order = InvisibleHandState::CurrentInvisibleHand->ruleOrder;
    std::vector<RuleCreationContainer> containers;
    for (const auto& [rule, ruleRuntime] : runtime->ruleRuntimeDatas) {
        // Disabled rules, the weighted random rule and, by the next check, rules absent from
        // ruleOrder get no container and so no trie from this function.
        if (!rule || !rule->enabled || rule->id == InvisibleHandConstants::Rule_WeightedRandom2) continue;
        if (std::find(order.begin(), order.end(), rule->id) == order.end()) continue;
        // This reference is used only within the current pass, because the next emplace_back may
        // move the elements.
        RuleCreationContainer& container = containers.emplace_back();
        container.rule = rule;
        container.runtimeData = ruleRuntime;
        std::string labels;
        for (const char c : rule->dictionaryLabel) labels += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Splits at each '|': "common|rare" gives "common" and "rare", and "a|" gives "a" and an
        // empty label. An empty label string skips the loop, so the container has no labels and
        // useLabels stays false.
        for (std::size_t start = 0; !labels.empty();) {
            const std::size_t split = labels.find('|', start);
            container.wordLabels.push_back(labels.substr(start, split == std::string::npos ? split : split - start));
            if (split == std::string::npos) break;
            start = split + 1;
        }
        container.useLabels = !container.wordLabels.empty();
    }
    std::string scratch;
    WordListFile::ReadLines(dictPath, [&](std::string_view line) {
        const WordListLines::Labelled labelled = WordListLines::ParseLabelled(line);
        std::string word = labelled.word;
        std::string label = labelled.label;
        // Anything but two parts is parsed again as a bare word with no label. The word is copied
        // into a string because the view may refer to scratch, which the next line reuses.
        if (labelled.parts != 2) {
            word = std::string(WordListLines::ParseWord(line, scratch));
            label.clear();
        }
        if (word.empty()) return;
        for (auto& container : containers) container.HandleRule(word, label, {});
    });
    // The tries are stored only after the whole list has been read, so no rule receives a partly
    // filled one. They go into the shared runtime data, which must happen before FillCommand takes
    // its rules snapshot.
    for (auto& container : containers) {
        container.runtimeData->letterTrie.store(LetterTrieOfLetterWords(container.rootNode->Root()));
    }
}

std::shared_ptr<CandidateBoardDataModel> MakeBoard(const FillOptions& options, IRandomGenerator& random) {
    auto board = std::make_shared<BoardDataModel>(options.rows, options.columns);
    const IvhCharacterDb characters;
    // Counts the rows left empty from row 0 on. With 5 rows and a value of 2, rows 0 and 1 stay
    // empty and rows 2 to 4 get letters; 0 fills the whole board and a negative value leaves all
    // of it empty.
    const int emptyRows = options.emptyRows < 0 ? options.rows : options.emptyRows;
    for (int row = 0; row < options.rows; ++row) {
        for (int column = 0; column < options.columns; ++column) {
            auto cell = std::make_shared<TileCellData>();
            cell->SetPosition(row, column);
            // An empty cell still gets a tile, just without letterData. FillCommand reads tileData
            // of each cell without a null check when it prints.
            auto tile = std::make_shared<TileData>();
            if (row >= emptyRows) {
                // Falls back to 'e' if the weighted draw yields no character. The source "board"
                // marks the letter as given, which shows up in the printed sources.
                tile->letterData =
                    LetterData{std::string(1, IvhCharacterDb::GetRandomCharFromDic(characters.allCharacterWeights(), {}, random).value_or('e')),
                               0, "board"};
            }
            cell->SetTileData(tile);
            board->boardGridData(row, column) = cell;
        }
    }
    auto candidate = std::make_shared<CandidateBoardDataModel>();
    candidate->board = board;
    return candidate;
}

}  // namespace

// Returns 0 once a result is printed, and 1 when the search gives none or a standard exception is
// thrown. Board and search share one random generator, so changing the number of empty rows also
// changes which random numbers are left for the search.
int FillCommand(const FillOptions& options) {
    try {
        InvisibleHandState::SetCurrentInvisibleHand(ReadConfig(options.configPath));
        BuildRuleTries(options.dictPath);
        TrackedRandom random(options.seed);
        const auto candidate = MakeBoard(options, random);

        InvisibleHandCharacterStrategyV2 strategy;
        // The snapshot is taken here, after the tries are in place. The strategy gets a pointer to
        // random, which is declared earlier and so outlives it.
        strategy.SetRunContext(InvisibleHandRulesSnapshot::Take(), &random);
        // The time covers Init and Execute, but not reading the configuration or building the
        // tries.
        const auto start = std::chrono::steady_clock::now();
        strategy.Init(InvisibleHandSettings{true}, candidate, {});
        const auto results = strategy.Execute(engine::CancellationToken::None());
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!results || !results->grid) {
            std::cerr << "lexiburst-words: the search gave no result\n";
            return 1;
        }
        const CandidateLetterGrid& grid = *results->grid;
        std::cout << "grid:\n";
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                const char letter = grid(row, column).letter;
                // A letter that was on the board before the search takes precedence over the one
                // in the result grid, and only cells that began empty show the search's choice.
                // The sources below follow the same rule.
                const auto& given = candidate->board->GetCell(row, column)->tileData->letterData;
                std::cout << static_cast<char>(std::toupper(static_cast<unsigned char>(given ? given->letter[0] : letter)));
            }
            std::cout << "\n";
        }
        std::cout << "sources:\n";
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                const auto& given = candidate->board->GetCell(row, column)->tileData->letterData;
                const std::string& source = given ? given->source : grid(row, column).ruleSource;
                // A dash stands for an empty source, so each row keeps one entry per column.
                std::cout << (column ? " " : "") << (source.empty() ? "-" : source);
            }
            std::cout << "\n";
        }
        std::cout << "words: " << results->wordCount << "\n" << results->sb << "\n";
        // Adding 0.5 before the cast rounds to the nearest whole number: 12.6 prints as 13.
        std::cout << "milliseconds: " << static_cast<long long>(milliseconds + 0.5) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "lexiburst-words: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace lexiburst
