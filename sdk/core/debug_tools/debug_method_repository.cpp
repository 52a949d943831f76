/*
 * Looks up a debug method under the lock that registration takes.
 */
#include "sdk/core/debug_tools/debug_method_repository.h"

namespace bfn {

std::shared_ptr<DebugMethod> DebugMethodRepository::Find(std::string_view category, std::string_view name) {
    std::lock_guard lock(_mutex);
    // A method without a category matches an empty one; among duplicates the first registered
    // wins.
    for (const auto& method : _debugMethods)
        if (method->Name() == name && method->Category().value_or("") == category) return method;
    return nullptr;
}

}  // namespace bfn
