#pragma once

namespace bfn {

// The ads module's version, logged when the ad manager starts.
struct PackageVersion {
    static constexpr const char* Version = "5.6.0";
};

}  // namespace bfn

namespace bfn::adstack {

// The ad stack the ads module is shipped with.
struct PackageVersion {
    static constexpr const char* Version = "20.0.0";
};

// Nothing to set up on this platform.
struct AdStack {
    static void Init() {}
};

}  // namespace bfn::adstack
