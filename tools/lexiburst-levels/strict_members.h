#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace lexiburst::tools {

// The members of `given` that do not come back in `reread`, the same value
// written again after reading: members no field takes, which a plain read
// skips so that a misspelt key silently keeps its default. Paths are
// "a.b[2].c".
std::vector<std::string> UnknownMembers(const engine::Json& given, const engine::Json& reread,
                                        const std::string& path = "");

// The record read from `given` and written again.
template <typename T>
std::vector<std::string> UnknownMembersOf(const engine::Json& given) {
    return UnknownMembers(given, engine::ToJson(engine::FromJson<T>(given)));
}

}  // namespace lexiburst::tools
