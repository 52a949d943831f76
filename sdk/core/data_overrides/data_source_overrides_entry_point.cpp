#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

#include "sdk/core/data_overrides/data_source_overrides_repository.h"

namespace bfn {

void DataSourceOverridesEntryPoint::Initialize() { (void)DataSourceOverridesRepository::Instance(); }

}  // namespace bfn
