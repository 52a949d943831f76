/*
 * Flattens a validation result into one text; when the result carries no error list, the heading
 * line alone comes back.
 */
#include "sdk/core/remote_config/validation_result_extensions.h"

namespace bfn {

std::string ValidationResultExtensions::GetErrorMessage(const ValidationResult& result, std::string_view simpleTypeName) {
    std::string message = std::string(simpleTypeName) + " validation failed:";
    if (result.Errors()) {
        for (const auto& error : *result.Errors()) message += "\n  " + error;
    }
    return message;
}

}  // namespace bfn
