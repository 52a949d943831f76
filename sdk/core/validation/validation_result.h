#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bfn {

// The errors a record's validator found, each behind the dotted path of the
// record part it was found in ("RewardedAdSlots: ...").
class ValidationResult {
public:
    // Behind "Prefix: " when a prefix is set, else unchanged.
    void AddError(const std::string& error);
    // Nothing for none; otherwise AddError for each text in order.
    void AddErrors(const std::optional<std::vector<std::string>>& errors);
    void AddErrors(const std::vector<std::string>& errors);

    bool IsError() const { return errors.has_value(); }
    // None until the first error is added.
    const std::optional<std::vector<std::string>>& Errors() const { return errors; }

    std::string Prefix;

private:
    std::optional<std::vector<std::string>> errors;
};

}  // namespace bfn
