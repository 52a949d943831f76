#pragma once

#include <string>

#include "sdk/core/validation/validation_result.h"

namespace bfn {

// A record that can check itself.
class IValidatable {
public:
    virtual ~IValidatable() = default;
    virtual void Validate(ValidationResult& result) const = 0;
};

// The checks of one record type, kept apart from the record (named after the
// record with "Validator", as in AdsConfigValidator).
template <typename T>
class IValidator {
public:
    virtual ~IValidator() = default;
    virtual void Validate(const T& instance, ValidationResult& result) const = 0;
};

struct ValidatableExtensions {
    static ValidationResult Validate(const IValidatable& validatable);

    // Validates a nested part behind `prefix` (joined to an outer prefix with
    // "."); the outer prefix is back in place afterwards, also when the
    // validation throws.
    static void ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result, const std::string& prefix);
};

}  // namespace bfn
