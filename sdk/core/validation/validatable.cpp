/*
 * Runs a record's checks into a fresh result, or into a shared one under a longer prefix.
 */
#include "sdk/core/validation/validatable.h"

#include <utility>

namespace bfn {

ValidationResult ValidatableExtensions::Validate(const IValidatable& validatable) {
    ValidationResult result;
    validatable.Validate(result);
    return result;
}

void ValidatableExtensions::ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result,
                                               const std::string& prefix) {
    // Copies the old prefix before it is changed; the destructor puts it back on every way out of
    // the scope.
    struct RestorePrefix {
        ValidationResult& result;
        std::string previous;
        ~RestorePrefix() { result.Prefix = std::move(previous); }
    } restore{result, result.Prefix};
    // "Ads" outside and "Slots" inside give "Ads.Slots".
    result.Prefix = restore.previous.empty() ? prefix : restore.previous + "." + prefix;
    validatable.Validate(result);
}

}  // namespace bfn
