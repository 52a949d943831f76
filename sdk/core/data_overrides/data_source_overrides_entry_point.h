#pragma once

namespace bfn {

// Reads the override table once at start-up, before the first scene loads;
// the app calls it during its start.
struct DataSourceOverridesEntryPoint {
    static void Initialize();
};

}  // namespace bfn
