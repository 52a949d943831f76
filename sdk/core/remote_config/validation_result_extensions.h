#pragma once

#include <string>
#include <string_view>

#include "sdk/core/validation/validation_result.h"

namespace bfn {

struct ValidationResultExtensions {
    // "<TypeName> validation failed:" and then each error on a line of its
    // own, indented by two blanks.
    static std::string GetErrorMessage(const ValidationResult& result, std::string_view simpleTypeName);
};

}  // namespace bfn
