/*
 * Delegates to the engine's type naming, so override keys follow its spelling.
 */
#include "sdk/core/data_overrides/data_source_type_name.h"

#include "engine/core/type_name.h"

namespace bfn {

std::string DataSourceTypeName(const std::type_info& type) {
    return engine::TypeName(type);
}

}  // namespace bfn
