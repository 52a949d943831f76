/*
 * Stops at the first missing or empty string; an empty list gives false.
 */
#include "sdk/engagement/flow/reskin/misc.h"

namespace bfn::flow {

bool Misc::IsAnyNullOrEmpty(std::initializer_list<std::optional<std::string_view>> strings) {
    for (const auto& text : strings)
        if (!text || text->empty()) return true;
    return false;
}

}  // namespace bfn::flow
