/*
 * Collects error texts, with each way of adding ending in the single-error AddError.
 */
#include "sdk/core/validation/validation_result.h"

namespace bfn {

void ValidationResult::AddError(const std::string& error) {
    // IsError tests whether the list exists, so adding an empty list must not create it.
    if (!errors) errors.emplace();
    errors->push_back(Prefix.empty() ? error : Prefix + ": " + error);
}

void ValidationResult::AddErrors(const std::optional<std::vector<std::string>>& list) {
    if (list) AddErrors(*list);
}

void ValidationResult::AddErrors(const std::vector<std::string>& list) {
    for (const auto& error : list) AddError(error);
}

}  // namespace bfn
