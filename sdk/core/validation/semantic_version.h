#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bfn {

// A version text in the Semantic Versioning 2.0.0 form
// "major.minor.patch[-name[.number]]". Pre-release names compare without
// regard to letter case and numbers as integers, and a release is greater
// than any of its pre-releases: 1.6.0-alpha.2 < 1.6.0-beta.1 < 1.6.0-rc.6 <
// 1.6.0 < 1.6.1. Immutable.
class SemanticVersion {
public:
    // Throws std::invalid_argument for malformed text. "1.0" is read as 1.0.0.
    explicit SemanticVersion(std::string_view version);

    std::int32_t Major() const { return _major; }
    std::int32_t Minor() const { return _minor; }
    std::int32_t Patch() const { return _patch; }
    // Empty when there is no pre-release part.
    const std::string& PreReleaseName() const { return _preReleaseName; }
    // 0 when absent.
    std::int32_t PreReleaseNumber() const { return _preReleaseNumber; }

    // Negative, zero or positive.
    int CompareTo(const SemanticVersion& other) const;
    bool Equals(const SemanticVersion& other) const { return CompareTo(other) == 0; }
    // Versions that compare equal hash alike.
    std::size_t Hash() const;

    // The text it was made from ("1.0.0" for "1.0").
    const std::string& ToString() const { return sourceVersion; }

    friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
        return a.CompareTo(b) <=> 0;
    }

    static constexpr const char* StandardUrl = "https://semver.org/spec/v2.0.0.html";

private:
    std::string sourceVersion;
    std::int32_t _major = 0;
    std::int32_t _minor = 0;
    std::int32_t _patch = 0;
    std::string _preReleaseName;
    std::int32_t _preReleaseNumber = 0;
};

// Compares pre-release names without regard to letter case, whatever the
// process locale.
struct PreReleaseNameComparer {
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace bfn

template <>
struct std::hash<bfn::SemanticVersion> {
    std::size_t operator()(const bfn::SemanticVersion& version) const { return version.Hash(); }
};
