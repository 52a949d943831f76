#include "wordgrid/letter_search/letter_search.h"

#include <algorithm>
#include <climits>

namespace lexiburst {

// What a run keeps of one rule besides the rule itself: which trie nodes end
// a word the rule already made, so the walk never compares texts.
struct LetterSearch::RuleScratch {
    std::vector<std::uint8_t> madeNodes;

    void Mark(const LetterTrie* trie, const std::string& word) {
        if (!trie || madeNodes.empty()) return;
        const LetterTrie::Node node = trie->Walk(trie->Root(), word);
        if (node != LetterTrie::None && trie->IsEndOfWord(node)) madeNodes[node] = 1;
    }
};

struct LetterSearch::RunContext {
    RunContext(LetterSearchGrid& grid_, std::vector<LetterSearchRule>& rules_, const LetterSearchSettings& settings_,
               IRandomGenerator& random_, const std::function<void(const std::string&)>& logError_)
        : grid(grid_), rules(rules_), settings(settings_), random(random_), logError(logError_) {}

    LetterSearchGrid& grid;
    std::vector<LetterSearchRule>& rules;
    const LetterSearchSettings& settings;
    IRandomGenerator& random;
    const std::function<void(const std::string&)>& logError;
    std::vector<RuleScratch> scratch;
    // Goal letter to how many more may be placed; in the order given.
    std::vector<std::pair<char, int>> goals;
    std::vector<char> goalChars;
    LetterSearchOutcome outcome;
    std::unordered_set<std::string> wordsMadeSet;

    // The walk of one cell.
    const LetterTrie* trie = nullptr;
    int cell = 0;
    int cellRow = 0;
    int cellColumn = 0;
    int maxLength = 0;
    std::uint32_t allowed = 0;
    // Each cell's neighbour in each direction, -1 off the board.
    std::vector<int> neighbours;
    std::size_t directionCount = 0;
    // What keys[] holds for the cell being filled while it is free.
    static constexpr char CellToFill = 1;
    // Each cell's letter as the walk steps onto it: 0 for a cell no path
    // crosses (a marker, a cell kept out of words) or whose letter no trie
    // holds. Laid out once a cell to fill, so a step reads one byte.
    std::vector<char> keys;

    void MeasureKeys() {
        keys.assign(grid.cells.size(), 0);
        for (std::size_t at = 0; at < grid.cells.size(); ++at) {
            const LetterSearchCell& c = grid.cells[at];
            if (c.preventLetter || c.blocked || c.preventPlayable) continue;
            if (c.letter >= 'a' && c.letter <= 'z') keys[at] = c.letter;
        }
        const LetterSearchCell& target = grid.cells[static_cast<std::size_t>(cell)];
        const bool walkable = !target.preventLetter && !target.blocked && !target.preventPlayable;
        keys[static_cast<std::size_t>(cell)] = walkable ? CellToFill : 0;
        // The letters next to each cell (every letter next to the cell to
        // fill): a text none of them continues goes no further.
        nextLetters.assign(grid.cells.size(), 0);
        for (std::size_t at = 0; at < grid.cells.size(); ++at) {
            for (std::uint32_t n = stepStarts[at]; n < stepStarts[at + 1]; ++n) {
                const char key = keys[static_cast<std::size_t>(steps[n])];
                if (key == CellToFill) {
                    nextLetters[at] = ~0u;
                } else if (key) {
                    nextLetters[at] |= 1u << static_cast<unsigned>(key - 'a');
                }
            }
        }
    }
    std::vector<std::uint32_t> nextLetters;
    // A key's letter bit (every bit for the cell to fill, none for 0).
    std::vector<std::uint32_t> letterBits = [] {
        std::vector<std::uint32_t> bits(256, 0);
        for (int c = 'a'; c <= 'z'; ++c) bits[static_cast<std::size_t>(c)] = 1u << (c - 'a');
        bits[static_cast<std::size_t>(CellToFill)] = ~0u;
        return bits;
    }();
    // The same for the neighbours fewer than `reach` steps from the cell to
    // fill, reach 1 to MaxWordLength: all a path that has not reached it
    // may step onto.
    std::vector<std::uint32_t> lettersWithin;
    std::uint32_t LettersWithin(int at, int reach) const {
        return lettersWithin[static_cast<std::size_t>(at) * static_cast<std::size_t>(maxLength + 1) +
                             static_cast<std::size_t>(std::min(reach, maxLength))];
    }
    void MeasureLettersWithin() {
        const std::size_t row = static_cast<std::size_t>(maxLength) + 1;
        lettersWithin.assign(grid.cells.size() * row, 0);
        for (std::size_t at = 0; at < grid.cells.size(); ++at) {
            std::uint32_t* letters = lettersWithin.data() + at * row;
            for (std::uint32_t n = stepStarts[at]; n < stepStarts[at + 1]; ++n) {
                const auto next = static_cast<std::size_t>(steps[n]);
                const char key = keys[next];
                if (!key || distance[next] >= maxLength) continue;
                letters[distance[next] + 1] |= key == CellToFill ? ~0u : 1u << static_cast<unsigned>(key - 'a');
            }
            for (std::size_t reach = 1; reach < row; ++reach) letters[reach] |= letters[reach - 1];
        }
    }

    // Each cell's neighbours on the board, in the order of the directions.
    std::vector<int> steps;
    std::vector<std::uint32_t> stepStarts;

    void MeasureSteps() {
        steps.clear();
        stepStarts.assign(1, 0);
        for (std::size_t at = 0; at < grid.cells.size(); ++at) {
            for (std::size_t d = 0; d < directionCount; ++d) {
                const int next = neighbours[at * directionCount + d];
                if (next >= 0) steps.push_back(next);
            }
            stepStarts.push_back(static_cast<std::uint32_t>(steps.size()));
        }
    }

    void MeasureNeighbours(const std::vector<std::pair<int, int>>& directions) {
        directionCount = directions.size();
        neighbours.assign(grid.cells.size() * directionCount, -1);
        for (int at = 0; at < static_cast<int>(grid.cells.size()); ++at) {
            const int row = at / grid.columns;
            const int column = at % grid.columns;
            for (std::size_t d = 0; d < directionCount; ++d) {
                const int nextRow = row + directions[d].first;
                const int nextColumn = column + directions[d].second;
                if (nextRow < 0 || nextRow >= grid.rows || nextColumn < 0 || nextColumn >= grid.columns) continue;
                neighbours[static_cast<std::size_t>(at) * directionCount + d] = nextRow * grid.columns + nextColumn;
            }
        }
    }

    // Steps from each cell to the cell being filled over cells a path may
    // cross; Unreachable where none leads there.
    static constexpr int Unreachable = 1 << 20;
    std::vector<int> distance;
    std::vector<int> queue;

    int DistanceToCell(int position) const { return distance[static_cast<std::size_t>(position)]; }

    static bool Crossable(const LetterSearchCell& cell) {
        return !cell.preventLetter && !cell.blocked && !cell.preventPlayable && cell.letter >= 'a' && cell.letter <= 'z';
    }

    // Breadth first from the cell, against the directions: a path can only
    // pass letters, so a cell farther than the longest word from it (or cut
    // off by markers) starts nothing that counts.
    void MeasureDistances(const std::vector<std::pair<int, int>>& directions) {
        distance.assign(grid.cells.size(), Unreachable);
        queue.clear();
        distance[static_cast<std::size_t>(cell)] = 0;
        queue.push_back(cell);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int at = queue[head];
            const int row = at / grid.columns;
            const int column = at % grid.columns;
            for (const auto& [dr, dc] : directions) {
                const int fromRow = row - dr;
                const int fromColumn = column - dc;
                if (fromRow < 0 || fromRow >= grid.rows || fromColumn < 0 || fromColumn >= grid.columns) continue;
                const int from = fromRow * grid.columns + fromColumn;
                if (distance[static_cast<std::size_t>(from)] != Unreachable) continue;
                if (!Crossable(grid.cells[static_cast<std::size_t>(from)])) continue;
                distance[static_cast<std::size_t>(from)] = distance[static_cast<std::size_t>(at)] + 1;
                queue.push_back(from);
            }
        }
    }
};

namespace {

bool Contains(const std::vector<char>& letters, char letter) {
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

}  // namespace

// Depth first from a start cell, every path that may still spell a word
// through the cell being filled, in the order of the plain search (start
// cells in row order, directions in order). A step is only taken where it
// leads somewhere: the neighbour is free, its letter continues the text
// and, before the path reaches the cell, the cell is still within reach of
// the longest word below; the tests are made before the step rather than
// on entering it, most neighbours failing one.
struct LetterSearch::OneWalk {
    static constexpr char CellToFill = RunContext::CellToFill;

    LetterSearch& search;
    RunContext& run;
    const LetterTrie& trie;

    void FromStart(int start) {
        const LetterTrie::Children children = trie.ChildrenOf(trie.Root());
        const char key = run.keys[static_cast<std::size_t>(start)];
        if (key == CellToFill) {
            EnterCellToFill(start, children, 0);
        } else if (key) {
            const LetterTrie::Node child = ChildFor(children, key);
            if (child != LetterTrie::None) Enter<false>(start, child, 0, -1);
        }
    }

    // Keys are a–z letters here.
    static LetterTrie::Node ChildFor(const LetterTrie::Children& children, char key) {
        const std::uint32_t bit = 1u << static_cast<unsigned>(key - 'a');
        return (children.bits & bit) ? children.At(bit) : LetterTrie::None;
    }

    // The steps on from the cell `at` (the text, depth + 1 letters, leads to
    // node); letter: what the cell being filled holds on this path, once
    // the path has Reached it. A cell on the path reads as key 0.
    template <bool Reached>
    void WalkOn(int at, LetterTrie::Node node, int depth, int letter) {
        const LetterTrie::Children children = trie.ChildrenOf(node);
        if (!(children.LetterBits() & run.nextLetters[static_cast<std::size_t>(at)]) || depth + 1 >= MaxWordLength) return;
        const int* neighbours = run.steps.data() + run.stepStarts[static_cast<std::size_t>(at)];
        const int* end = run.steps.data() + run.stepStarts[static_cast<std::size_t>(at) + 1];
        const char* keys = run.keys.data();
        // A path that has not reached the cell yet, and cannot within the
        // longest word below it, spells nothing that counts: the steps
        // still needed from a neighbour must stay under this.
        int reach = 0;
        if constexpr (!Reached) {
            reach = std::min(run.maxLength - depth - 1, static_cast<int>(search._heights[node]));
            if (reach <= 0 || !(children.LetterBits() & run.LettersWithin(at, reach))) return;
        }
        // Which neighbours a step goes to, gathered first without a branch
        // each (the branches of the walk follow the board and the words,
        // and mispredicting them is what costs), then taken in order. A
        // step below changes no cell for good, so the gathering holds.
        const int* distance = run.distance.data();
        const std::uint32_t* letterBits = run.letterBits.data();
        const std::uint32_t bits = children.LetterBits();
        while (neighbours != end) {
            const int count = static_cast<int>(std::min<std::ptrdiff_t>(end - neighbours, 32));
            std::uint32_t steps = 0;
            for (int k = 0; k < count; ++k) {
                const int next = neighbours[k];
                std::uint32_t wanted = letterBits[static_cast<unsigned char>(keys[next])] & bits;
                if constexpr (!Reached) wanted &= 0u - static_cast<std::uint32_t>(distance[next] < reach);
                steps |= static_cast<std::uint32_t>(wanted != 0) << k;
            }
            while (steps) {
                const int next = neighbours[__builtin_ctz(steps)];
                steps &= steps - 1u;
                const char key = keys[next];
                if (!Reached && key == CellToFill) {
                    EnterCellToFill(next, children, depth + 1);
                } else {
                    Enter<Reached>(next, children.At(1u << static_cast<unsigned>(key - 'a')), depth + 1, letter);
                }
            }
            neighbours += count;
        }
    }

    // Onto a cell whose letter leads to child.
    template <bool Reached>
    void Enter(int at, LetterTrie::Node child, int depth, int letter) {
        char& key = run.keys[static_cast<std::size_t>(at)];
        const char letterHere = key;
        key = 0;
        search._buffer[static_cast<std::size_t>(depth)] = letterHere;
        if (Reached && trie.IsEndOfWord(child)) search.Record(run, child, depth, letter);
        WalkOn<Reached>(at, child, depth, letter);
        key = letterHere;
    }

    // Onto the cell being filled: every allowed letter at once, the path so
    // far shared by all.
    void EnterCellToFill(int at, const LetterTrie::Children& children, int depth) {
        run.keys[static_cast<std::size_t>(at)] = 0;
        std::uint32_t bits = children.LetterBits() & run.allowed;
        while (bits) {
            const std::uint32_t bit = bits & (~bits + 1u);
            bits &= bits - 1u;
            const int letter = __builtin_ctz(bit);
            const LetterTrie::Node child = children.At(bit);
            search._buffer[static_cast<std::size_t>(depth)] = static_cast<char>('a' + letter);
            if (trie.IsEndOfWord(child)) search.Record(run, child, depth, letter);
            WalkOn<true>(at, child, depth, letter);
        }
        run.keys[static_cast<std::size_t>(at)] = CellToFill;
    }
};

LetterSearch::LetterSearch() : _directions(DefaultDirections()) {
    for (int i = 0; i < 26; ++i) _alphabet[static_cast<std::size_t>(i)] = static_cast<char>('a' + i);
}

const std::vector<LetterSearch::Direction>& LetterSearch::DefaultDirections() {
    static const std::vector<Direction> directions = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                                      {1, 0},  {1, -1}, {0, -1}, {-1, -1}};
    return directions;
}

void LetterSearch::SetDirections(std::vector<Direction> directions) {
    if (!directions.empty()) _directions = std::move(directions);
}

std::optional<LetterSearchOutcome> LetterSearch::Run(LetterSearchGrid& grid, std::vector<LetterSearchRule>& rules,
                                                     const LetterSearchSettings& settings, IRandomGenerator& random,
                                                     const std::function<bool()>& cancelled,
                                                     const std::function<void(const std::string&)>& logError) {
    RunContext run(grid, rules, settings, random, logError);
    run.outcome.wordsByRule.resize(rules.size());
    run.scratch.resize(rules.size());
    std::size_t largestTrie = 0;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const LetterTrie* trie = rules[i].trie.get();
        if (!trie) continue;
        largestTrie = std::max(largestTrie, trie->NodeCount());
        run.scratch[i].madeNodes.assign(trie->NodeCount(), 0);
        for (const std::string& word : rules[i].madeWords) run.scratch[i].Mark(trie, word);
    }
    if (_seenStamp.size() < largestTrie) _seenStamp.resize(largestTrie, 0);
    run.MeasureNeighbours(_directions);
    run.MeasureSteps();

    // Goal letters never run out during a search.
    for (const std::string& goal : settings.goalLetters) {
        if (goal.empty() || Contains(run.goalChars, goal.front())) continue;
        run.goals.emplace_back(goal.front(), INT_MAX);
        run.goalChars.push_back(goal.front());
    }

    int populated = 0;
    for (const LetterSearchCell& cell : grid.cells) {
        if (cell.letter != LetterSearchCell::Empty) ++populated;
    }

    const FloatLetterWeights* randomWeights = &settings.defaultWeights;
    for (const LetterSearchRule& rule : rules) {
        if (rule.id != LetterSearchRule::WeightedRandomId) continue;
        if (rule.weights) randomWeights = &*rule.weights;
        break;
    }

    for (int index = static_cast<int>(grid.cells.size()) - 1; index >= 0; --index) {
        if (cancelled()) return std::nullopt;
        LetterSearchCell& cell = grid.cells[static_cast<std::size_t>(index)];
        if (cell.preventLetter || cell.blocked || cell.letter != LetterSearchCell::Empty) continue;
        if (populated < settings.levelMinWordLength) {
            std::vector<char> excluded = settings.bannedLetters;
            if (cell.preventGoalLetter) excluded.insert(excluded.end(), run.goalChars.begin(), run.goalChars.end());
            if (const std::optional<char> drawn = LetterDraws::DrawFromWeights(*randomWeights, excluded, random)) {
                cell.letter = *drawn;
            } else {
                run.logError(NoAllowedLetterMessage);
            }
        } else {
            for (std::size_t r = 0; r < rules.size(); ++r) {
                if (cancelled()) return std::nullopt;
                std::optional<Choice> choice = RunRule(run, r, index);
                if (!choice || choice->letter == LetterSearchCell::Empty) continue;
                for (std::string& word : choice->words) {
                    if (run.wordsMadeSet.insert(word).second) run.outcome.wordsMade.push_back(word);
                    if (rules[r].madeWords.insert(word).second) run.scratch[r].Mark(rules[r].trie.get(), word);
                    run.outcome.wordsByRule[r].push_back(std::move(word));
                }
                cell.letter = choice->letter;
                cell.ruleSource = rules[r].id;
                break;
            }
        }
        ++populated;
    }
    return std::move(run.outcome);
}

std::optional<LetterSearch::Choice> LetterSearch::RunRule(RunContext& run, std::size_t ruleIndex, int cell) {
    const LetterSearchRule& rule = run.rules[ruleIndex];
    const LetterSearchCell& target = run.grid.cells[static_cast<std::size_t>(cell)];
    if (rule.id == LetterSearchRule::WeightedRandomId) {
        std::vector<char> excluded = run.settings.bannedLetters;
        if (target.preventGoalLetter) excluded.insert(excluded.end(), run.goalChars.begin(), run.goalChars.end());
        const FloatLetterWeights& weights = rule.weights ? *rule.weights : run.settings.defaultWeights;
        const std::optional<char> drawn = LetterDraws::DrawFromWeights(weights, excluded, run.random);
        if (!drawn) {
            run.logError(NoAllowedLetterMessage);
            return std::nullopt;
        }
        return Choice{*drawn, {}};
    }
    if (!rule.enabled) {
        run.logError("[RunSimForRule] -> Rule " + rule.id + " is disabled");
        return std::nullopt;
    }
    if (rule.useGoalLetters) {
        std::vector<char> active;
        for (const auto& [letter, allowance] : run.goals) {
            if (allowance > 0) active.push_back(letter);
        }
        if (active.empty()) return std::nullopt;
        if (rule.id == LetterSearchRule::GoalGuardId) {
            for (const LetterSearchCell& other : run.grid.cells) {
                if (Contains(active, other.letter)) return std::nullopt;
            }
            if (target.preventGoalLetter) return std::nullopt;
            // The last cell visited places its goal letter without a roll.
            if (cell != 0 && rule.probability < run.random.NextDouble()) return std::nullopt;
            return Choice{active[static_cast<std::size_t>(run.random.Next(0, static_cast<int>(active.size())))], {}};
        }
    }
    return RunWordRule(run, ruleIndex, cell);
}

std::optional<LetterSearch::Choice> LetterSearch::RunWordRule(RunContext& run, std::size_t ruleIndex, int cell) {
    // Fisher-Yates from the end, as the game's shuffles are.
    for (int n = static_cast<int>(_alphabet.size()); n > 1;) {
        const int k = run.random.Next(0, n);
        --n;
        std::swap(_alphabet[static_cast<std::size_t>(k)], _alphabet[static_cast<std::size_t>(n)]);
    }
    const LetterSearchCell& target = run.grid.cells[static_cast<std::size_t>(cell)];
    std::uint32_t allowed = 0;
    for (const char letter : _alphabet) {
        if (Contains(run.settings.bannedLetters, letter)) continue;
        if (target.preventGoalLetter && Contains(run.goalChars, letter)) continue;
        allowed |= 1u << (letter - 'a');
    }
    if (_cellWords) return RunWordRuleLetterByLetter(run, ruleIndex, cell);
    if (run.settings.targetWordsThreshold <= 0) {
        // Any count reaches the threshold: the first allowed letter of the
        // shuffle is taken, so only its words are wanted.
        for (const char letter : _alphabet) {
            const std::uint32_t bit = 1u << (letter - 'a');
            if (allowed & bit) return RunWordRuleOneWalk(run, ruleIndex, cell, bit);
        }
    }
    return RunWordRuleOneWalk(run, ruleIndex, cell, allowed);
}

std::optional<LetterSearch::Choice> LetterSearch::RunWordRuleLetterByLetter(RunContext& run, std::size_t ruleIndex,
                                                                           int cell) {
    const LetterSearchRule& rule = run.rules[ruleIndex];
    const LetterSearchCell& target = run.grid.cells[static_cast<std::size_t>(cell)];
    static const LetterTrie emptyTrie = *LetterTrie::FromSortedWords({});
    const LetterTrie& trie = rule.trie ? *rule.trie : emptyTrie;
    std::optional<Choice> best;
    std::size_t bestCount = 0;
    LetterSearchGrid copy = run.grid;
    for (const char letter : _alphabet) {
        if (Contains(run.settings.bannedLetters, letter)) continue;
        if (target.preventGoalLetter && Contains(run.goalChars, letter)) continue;
        copy.cells[static_cast<std::size_t>(cell)].letter = letter;
        _plainWords.clear();
        _cellWords(copy, cell, trie, _plainWords);
        Choice candidate{letter, {}};
        for (const std::string& word : _plainWords) {
            if (rule.madeWords.count(word)) continue;
            if (std::find(candidate.words.begin(), candidate.words.end(), word) != candidate.words.end()) continue;
            candidate.words.push_back(word);
        }
        if (static_cast<long long>(candidate.words.size()) >= run.settings.targetWordsThreshold) return candidate;
        if (candidate.words.size() > bestCount) {
            bestCount = candidate.words.size();
            best = std::move(candidate);
        }
    }
    if (bestCount == 0) return std::nullopt;
    return best;
}

std::optional<LetterSearch::Choice> LetterSearch::RunWordRuleOneWalk(RunContext& run, std::size_t ruleIndex, int cell,
                                                                    std::uint32_t allowed) {
    const LetterSearchRule& rule = run.rules[ruleIndex];
    for (auto& found : _found) found.clear();
    _foundText.clear();

    const LetterTrie* trie = rule.trie.get();
    if (trie && trie->HasChildren(trie->Root()) && allowed) {
        MeasureHeights(rule.trie);
        run.trie = trie;
        run.cell = cell;
        run.cellRow = cell / run.grid.columns;
        run.cellColumn = cell % run.grid.columns;
        run.maxLength = std::min(MaxWordLength, trie->Height());
        run.allowed = allowed;
        run.MeasureDistances(_directions);
        run.MeasureKeys();
        run.MeasureLettersWithin();
        for (int start = 0; start < static_cast<int>(run.grid.cells.size()); ++start) {
            if (run.grid.cells[static_cast<std::size_t>(start)].preventPlayable) continue;
            // No path from here reaches the cell within the longest word.
            if (1 + run.DistanceToCell(start) > run.maxLength) continue;
            OneWalk{*this, run, *trie}.FromStart(start);
        }
    }

    const std::vector<std::uint8_t>& made = run.scratch[ruleIndex].madeNodes;
    const auto newWordCount = [&](int letter, std::vector<std::string>* words) {
        if (++_stamp == 0) {
            std::fill(_seenStamp.begin(), _seenStamp.end(), 0);
            _stamp = 1;
        }
        std::size_t count = 0;
        for (const Found& found : _found[static_cast<std::size_t>(letter)]) {
            if (made[found.node] || _seenStamp[found.node] == _stamp) continue;
            _seenStamp[found.node] = _stamp;
            ++count;
            if (words) words->emplace_back(_foundText, found.textOffset, found.length);
        }
        return count;
    };

    int bestLetter = -1;
    std::size_t bestCount = 0;
    int chosen = -1;
    for (const char letter : _alphabet) {
        const int index = letter - 'a';
        if (!((allowed >> index) & 1u)) continue;
        const std::size_t count = newWordCount(index, nullptr);
        if (static_cast<long long>(count) >= run.settings.targetWordsThreshold) {
            chosen = index;
            break;
        }
        if (count > bestCount) {
            bestCount = count;
            bestLetter = index;
        }
    }
    if (chosen < 0) {
        if (bestCount == 0 || bestLetter < 0) return std::nullopt;
        chosen = bestLetter;
    }
    Choice choice{static_cast<char>('a' + chosen), {}};
    newWordCount(chosen, &choice.words);
    return choice;
}

void LetterSearch::MeasureHeights(const std::shared_ptr<const LetterTrie>& trie) {
    if (_heightsOf == trie) return;
    _heightsOf = trie;
    _heights.assign(trie->NodeCount(), 0);
    // Every node's children come after it, so one pass from the end sees
    // each child's height before its parent's.
    bool ordered = true;
    for (std::size_t n = trie->NodeCount(); n-- > 0;) {
        std::uint8_t height = 0;
        trie->ForEachChild(static_cast<LetterTrie::Node>(n), [&](TrieNode::Key, LetterTrie::Node child) {
            if (child <= n) ordered = false;
            height = std::max<std::uint8_t>(height, static_cast<std::uint8_t>(std::min(_heights[child] + 1, 255)));
        });
        _heights[n] = height;
    }
    // A trie laid out otherwise gets no cut by height rather than a wrong one.
    if (!ordered) std::fill(_heights.begin(), _heights.end(), std::uint8_t{255});
}

void LetterSearch::Record(RunContext& /*run*/, LetterTrie::Node node, int depth, int letterAtCell) {
    const auto length = static_cast<std::uint8_t>(depth + 1);
    _found[static_cast<std::size_t>(letterAtCell)].push_back(
        Found{node, static_cast<std::uint32_t>(_foundText.size()), length});
    _foundText.append(_buffer.data(), length);
}

}  // namespace lexiburst
