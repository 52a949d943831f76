// dictionary_builder: makes the game's word lists from Debian's word lists.
//
//   dictionary_builder --out DIR [--scowl DIR] [--wordnet DIR]
//
// Writes three plain-text lists into DIR (scripts/make-dictionaries gzips
// them into resources/_ProjectResources/Dictionaries/):
//   default-words.txt         one word a line: every lower-case a-z word of
//                             two letters or more from SCOWL's english,
//                             american and british lists of sizes 10 to 60;
//   invisible-hand-words.txt  "word,label" for the same words, the label
//                             from the smallest SCOWL size the word is in:
//                             "common" (10, 20, 35), "uncommon" (40, 50),
//                             "rare" (55, 60);
//   default-definitions.txt   "word,definition": WordNet's first gloss of the
//                             word's most used sense, for inflected forms
//                             that of their base form.
// The output depends only on the input files, so a run on the same packages
// gives the same bytes.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 7> kGrades{10, 20, 35, 40, 50, 55, 60};
constexpr std::array<const char*, 3> kVariants{"english", "american", "british"};

const char* LabelOf(int grade) {
    if (grade <= 35) return "common";
    if (grade <= 50) return "uncommon";
    return "rare";
}

// Compares bytes directly, so the locale has no say: capitals, apostrophes and accented letters
// all fail. It also means no word holds a comma, so the first comma of an output line always ends
// the word.
bool IsPlainWord(std::string_view word) {
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Binary mode keeps each byte in place, which the WordNet data needs because its index refers to
// it by byte offset.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The views point into the caller's text, which must outlive them. A final newline adds no extra
// line: "a\n\nb\n" gives "a", "" and "b". A carriage return before the newline is cut off.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Splits at runs of spaces and, like Lines, returns views into its argument. Tabs don't separate
// fields.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        while (start < line.size() && line[start] == ' ') ++start;
        // Trailing spaces bring the start to the end of the line; without this stop they would add
        // an empty last field.
        if (start >= line.size()) break;
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        fields.push_back(line.substr(start, end - start));
        start = end;
    }
    return fields;
}

// Word -> smallest SCOWL size grade that lists it.
std::map<std::string, int> ReadScowl(const fs::path& dir) {
    // An ordered map, because its byte order becomes the line order of the output lists.
    std::map<std::string, int> grades;
    for (const int grade : kGrades) {
        for (const char* variant : kVariants) {
            const fs::path path = dir / (std::string(variant) + "-words." + std::to_string(grade));
            // Not every variant need exist at every size. If none is found at all, the map stays
            // empty and main reports that.
            if (!fs::exists(path)) continue;
            // Held in a named string because the views from Lines point into it.
            const std::string text = ReadFile(path);
            for (const std::string_view line : Lines(text)) {
                if (!IsPlainWord(line)) continue;
                auto [it, added] = grades.emplace(std::string(line), grade);
                // emplace leaves an existing entry alone, so the smaller grade is chosen here: a
                // word first met at 10 and again at 40 stays at 10, whatever the order of kGrades.
                if (!added) it->second = std::min(it->second, grade);
            }
        }
    }
    return grades;
}

// WordNet's database: per part of speech its index, exceptions and data.
class WordNet {
public:
    // Loads all four parts of speech up front, so lookups never touch the disk. A missing data or
    // index file throws, while a missing exception file only means no irregular forms for that
    // part.
    explicit WordNet(const fs::path& dir) {
        for (std::size_t pos = 0; pos < kParts.size(); ++pos) {
            // Kept whole and unparsed: the offsets in the index are byte positions in exactly this
            // text.
            _data[pos] = ReadFile(dir / ("data." + std::string(kParts[pos])));
            const std::string index = ReadFile(dir / ("index." + std::string(kParts[pos])));
            for (const std::string_view line : Lines(index)) {
                if (line.empty() || line[0] == ' ') continue;  // licence header
                const auto fields = Fields(line);
                // lemma pos synset_cnt p_cnt ptr... sense_cnt tagsense_cnt offsets...
                if (fields.size() < 6) continue;
                // The number of pointer symbols varies, and it shifts every field after them. With
                // 2 pointers they fill fields 4 and 5, the sense count is field 6, the tagged
                // count field 7 (4 + 2 + 1), and the first offset field 8.
                const int pointers = std::atoi(std::string(fields[3]).c_str());
                const std::size_t tagIndex = 4 + static_cast<std::size_t>(pointers) + 1;
                const std::size_t firstOffset = tagIndex + 1;
                if (firstOffset >= fields.size()) continue;
                Sense sense;
                sense.part = pos;
                sense.tagged = std::atoi(std::string(fields[tagIndex]).c_str());
                // The base is given as 10 because offsets are padded with leading zeros, which
                // automatic base detection would read as octal.
                sense.offset = std::strtoull(std::string(fields[firstOffset]).c_str(), nullptr, 10);
                // Only the first offset of a line is kept, so a lemma has one entry per index
                // line. Entries arrive in the order of kParts, which GlossOf relies on to settle
                // ties.
                _senses[std::string(fields[0])].push_back(sense);
            }
            const fs::path exceptions = dir / (std::string(kParts[pos]) + ".exc");
            if (fs::exists(exceptions)) {
                const std::string text = ReadFile(exceptions);
                for (const std::string_view line : Lines(text)) {
                    const auto fields = Fields(line);
                    // The inflected form comes first, then its base. Further bases on the same
                    // line are left out.
                    if (fields.size() >= 2) _exceptions[pos].emplace(std::string(fields[0]), std::string(fields[1]));
                }
            }
        }
    }

    // The first gloss of the word's most used sense (most tagged senses in
    // WordNet's concordance, then noun, verb, adjective, adverb), or of its
    // base form's when the word itself is not in WordNet.
    std::optional<std::string> Definition(const std::string& word) const {
        // The word's own entry wins over any base form. The bases are also tried when the word is
        // indexed but its best sense gives no usable gloss.
        if (auto gloss = GlossOf(word)) return gloss;
        for (std::size_t pos = 0; pos < kParts.size(); ++pos) {
            for (const std::string& base : BaseForms(word, pos)) {
                // A base counts only as the part of speech whose rules proposed it, so a noun
                // ending can't lead to a verb's gloss.
                if (auto gloss = GlossOf(base, pos)) return gloss;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr std::array<const char*, 4> kParts{"noun", "verb", "adj", "adv"};

    // The offset is a byte position in the _data text of the same part, so the two are only
    // meaningful together.
    struct Sense {
        std::size_t part = 0;
        int tagged = 0;
        unsigned long long offset = 0;
    };

    // Without onlyPart every part of speech competes.
    std::optional<std::string> GlossOf(const std::string& word, std::optional<std::size_t> onlyPart = {}) const {
        const auto found = _senses.find(word);
        if (found == _senses.end()) return std::nullopt;
        const Sense* best = nullptr;
        for (const Sense& sense : found->second) {
            if (onlyPart && sense.part != *onlyPart) continue;
            // Strictly greater, so the earlier entry wins a tie: noun 3 against verb 3 gives the
            // noun, noun 3 against verb 5 the verb.
            if (!best || sense.tagged > best->tagged) best = &sense;
        }
        if (!best) return std::nullopt;
        return FirstGloss(_data[best->part], best->offset);
    }

    static std::optional<std::string> FirstGloss(const std::string& data, unsigned long long offset) {
        // Besides rejecting a bad offset, this keeps substr below from throwing on a position past
        // the end.
        if (offset >= data.size()) return std::nullopt;
        // On a last line without a newline, find returns npos, the largest value, and min turns
        // that into the end of the data.
        const std::size_t end = std::min(data.find('\n', offset), data.size());
        const std::string_view line = std::string_view(data).substr(offset, end - offset);
        const std::size_t bar = line.find(" | ");
        if (bar == std::string_view::npos) return std::nullopt;
        std::string_view gloss = line.substr(bar + 3);
        // The definition comes first; examples follow in quotes after "; ".
        const std::size_t example = gloss.find("; \"");
        if (example != std::string_view::npos) gloss = gloss.substr(0, example);
        // A gloss that opens with a quote holds an example and no definition, so it counts as
        // none.
        if (!gloss.empty() && gloss.front() == '"') return std::nullopt;
        while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';')) gloss.remove_suffix(1);
        if (gloss.empty()) return std::nullopt;
        return std::string(gloss);
    }

    // WordNet's own rules for inflected forms, exceptions first.
    std::vector<std::string> BaseForms(const std::string& word, std::size_t pos) const {
        // Indexed by part in the order of kParts; adverbs have no endings to strip. The results
        // are only candidates: as a noun, "boxes" gives "boxe" and then "box", and Definition
        // takes the first that has a gloss. That makes the order of the rules matter.
        static const std::array<std::vector<std::pair<std::string, std::string>>, 4> kRules{{
            {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"},
             {"ies", "y"}},
            {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
            {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
            {},
        }};
        std::vector<std::string> bases;
        // Listed exceptions go in first, so an irregular form finds its true base before an ending
        // is stripped.
        const auto exception = _exceptions[pos].equal_range(word);
        for (auto it = exception.first; it != exception.second; ++it) bases.push_back(it->second);
        for (const auto& [suffix, replacement] : kRules[pos]) {
            // The word must be longer than the suffix, so a candidate never comes from an empty
            // stem.
            if (word.size() > suffix.size() && word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0) {
                bases.push_back(word.substr(0, word.size() - suffix.size()) + replacement);
            }
        }
        // Doubled final consonants: "running" -> "run", "bigger" -> "big".
        for (const std::string suffix : {"ing", "ed", "er", "est"}) {
            // The min stops the unsigned subtraction from wrapping when the word is shorter than
            // the suffix.
            const std::size_t cut = word.size() - std::min(word.size(), suffix.size());
            // At least three letters must precede the suffix, which also keeps both index reads in
            // range. For "running" the cut is 4, letters 3 and 2 are both "n", and the first three
            // letters give "run".
            if (word.size() > suffix.size() + 2 && word.compare(cut, suffix.size(), suffix) == 0 &&
                word[cut - 1] == word[cut - 2]) {
                bases.push_back(word.substr(0, cut - 1));
            }
        }
        return bases;
    }

    std::array<std::string, 4> _data;
    std::unordered_map<std::string, std::vector<Sense>> _senses;
    std::array<std::unordered_multimap<std::string, std::string>, 4> _exceptions;
};

// Binary mode with a plain newline gives the same bytes on every platform. An existing file is
// replaced.
void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

constexpr const char* kUsage = "usage: dictionary_builder --out DIR [--scowl DIR] [--wordnet DIR]\n";

// Bad arguments exit with 2, which a script can tell from 1, a failed run.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path scowl = "/usr/share/dict/scowl";
    fs::path wordnet = "/usr/share/wordnet";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // Every option left at this point takes a value, so this one check covers each argv[++i]
        // below. Help is tested earlier because it stands alone.
        if (i + 1 >= argc) return Usage();
        if (arg == "--out") {
            out = argv[++i];
        } else if (arg == "--scowl") {
            scowl = argv[++i];
        } else if (arg == "--wordnet") {
            wordnet = argv[++i];
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();

    try {
        const std::map<std::string, int> grades = ReadScowl(scowl);
        // An empty result points to a wrong folder; stopping here keeps empty lists from replacing
        // good ones.
        if (grades.empty()) throw std::runtime_error("no words found under " + scowl.string());
        const WordNet dictionary(wordnet);

        std::vector<std::string> words;
        std::vector<std::string> labelled;
        std::vector<std::string> definitions;
        std::map<std::string, int> labelCounts;
        // One pass fills all three lists, so the word and label lists match line by line. The
        // definitions list skips words without a gloss.
        for (const auto& [word, grade] : grades) {
            words.push_back(word);
            labelled.push_back(word + "," + LabelOf(grade));
            ++labelCounts[LabelOf(grade)];
            if (auto definition = dictionary.Definition(word)) definitions.push_back(word + "," + *definition);
        }
        // Nothing is written until all input has been read, so a missing or unreadable source
        // leaves earlier lists as they were.
        fs::create_directories(out);
        WriteLines(out / "default-words.txt", words);
        WriteLines(out / "invisible-hand-words.txt", labelled);
        WriteLines(out / "default-definitions.txt", definitions);
        std::cout << words.size() << " words (";
        bool first = true;
        // The map orders the labels by name, so the summary reads common, rare, uncommon.
        for (const auto& [label, count] : labelCounts) {
            std::cout << (first ? "" : ", ") << label << " " << count;
            first = false;
        }
        std::cout << "), " << definitions.size() << " definitions\n";
    } catch (const std::exception& error) {
        std::cerr << "dictionary_builder: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
