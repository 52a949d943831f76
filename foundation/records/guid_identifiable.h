#pragma once

#include <string>

namespace lexiburst {

// Something that is known by a GUID text.
class IGuidIdentifiable {
public:
    virtual ~IGuidIdentifiable() = default;
    virtual std::string Guid() const = 0;

    // A new random GUID: 32 lower-case hexadecimal digits in groups of
    // 8-4-4-4-12 joined by "-". Safe on any thread, and it never draws from
    // the game's seeded generators, so making records does not change the
    // sequence a seeded game plays.
    static std::string GenerateNewGuid();
};

}  // namespace lexiburst
