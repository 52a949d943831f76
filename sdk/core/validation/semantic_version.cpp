/*
 * Parses a version text into three numbers and an optional pre-release name and number, then
 * orders and hashes versions by those parts, not by the text. Parsing throws on the first part
 * that does not fit, so no half-read version exists. CompareTo and Hash have to agree on what
 * counts as equal, so a change to one needs the same change in the other.
 */
#include "sdk/core/validation/semantic_version.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/text/invariant_text.h"

namespace bfn {

namespace {

// Gives at least one piece, even for empty text, so callers may read piece 0 unchecked.
// Neighbouring separators give an empty piece. The pieces are views into text and are valid only
// as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Takes a 64-bit difference because subtracting two 32-bit numbers of opposite sign can overflow
// 32 bits.
int Sign(std::int64_t difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

void HashCombine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

}  // namespace

SemanticVersion::SemanticVersion(std::string_view version) : sourceVersion(version == "1.0" ? "1.0.0" : version) {
    // Split the member, not the argument, so that the "1.0" shorthand is already expanded to three
    // numbers.
    const std::vector<std::string_view> parts = Split(sourceVersion, '-');
    const std::vector<std::string_view> core = Split(parts[0], '.');
    std::optional<std::int32_t> numbers[3];
    if (core.size() == 3) {
        for (int i = 0; i < 3; ++i) numbers[i] = engine::ParseInt32Invariant(core[i]);
    }
    if (core.size() != 3 || !numbers[0] || !numbers[1] || !numbers[2]) {
        throw std::invalid_argument("Input version '" + sourceVersion +
                                    "' doesn't match semantic versioning 2.0.0 pattern. " + StandardUrl);
    }
    _major = *numbers[0];
    _minor = *numbers[1];
    _patch = *numbers[2];
    if (parts.size() < 2) return;

    const std::string preReleaseError =
        "Input version '" + sourceVersion + "' pre release part doesn't match pattern (alpha|beta|rc)(.number)";
    const std::vector<std::string_view> preRelease = Split(parts[1], '.');
    if (preRelease.size() >= 3) throw std::invalid_argument(preReleaseError);
    _preReleaseName = std::string(preRelease[0]);
    // The number is optional and stays 0 without one, so "1.0.0-rc" equals "1.0.0-rc.0".
    if (preRelease.size() == 2) {
        const std::optional<std::int32_t> number = engine::ParseInt32Invariant(preRelease[1]);
        if (!number) throw std::invalid_argument(preReleaseError);
        _preReleaseNumber = *number;
    }
}

int SemanticVersion::CompareTo(const SemanticVersion& other) const {
    if (_major != other._major) return Sign(static_cast<std::int64_t>(_major) - other._major);
    if (_minor != other._minor) return Sign(static_cast<std::int64_t>(_minor) - other._minor);
    if (_patch != other._patch) return Sign(static_cast<std::int64_t>(_patch) - other._patch);
    const bool hasName = !_preReleaseName.empty();
    const bool otherHasName = !other._preReleaseName.empty();
    if (!hasName && !otherHasName) return 0;
    if (!hasName) return 1;
    if (!otherHasName) return -1;
    // Names rank by their letters alone, which is what puts alpha before beta and beta before rc.
    const int byName = PreReleaseNameComparer::Compare(_preReleaseName, other._preReleaseName);
    if (byName != 0) return byName;
    return Sign(static_cast<std::int64_t>(_preReleaseNumber) - other._preReleaseNumber);
}

// The source text stays out of the hash, since "1.0.0-RC.1" and "1.0.0-rc.1" are equal but differ
// in text.
std::size_t SemanticVersion::Hash() const {
    std::size_t seed = std::hash<std::int32_t>{}(_major);
    HashCombine(seed, std::hash<std::int32_t>{}(_minor));
    HashCombine(seed, std::hash<std::int32_t>{}(_patch));
    // Without a name the number never takes part in a comparison.
    if (!_preReleaseName.empty()) {
        // Lower case with the final sigma folded, as the comparer folds it.
        std::string folded = engine::ToLowerInvariant(_preReleaseName);
        // Both forms of the letter take two bytes, so the length is unchanged and the search can
        // go on from the same position.
        for (std::size_t at = folded.find("\xCF\x82"); at != std::string::npos; at = folded.find("\xCF\x82", at))
            folded.replace(at, 2, "\xCF\x83");
        HashCombine(seed, std::hash<std::string>{}(folded));
        HashCombine(seed, std::hash<std::int32_t>{}(_preReleaseNumber));
    }
    return seed;
}

int PreReleaseNameComparer::Compare(std::string_view a, std::string_view b) { return engine::CompareIgnoreCase(a, b); }

}  // namespace bfn
