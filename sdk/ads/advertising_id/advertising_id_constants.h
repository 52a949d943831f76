#pragma once

namespace bfn {

struct AdvertisingIdConstants {
    // What a device that withholds its id (or never answers) is known by.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    // Under the persistent data folder.
    static constexpr const char* AdvertisingIdDataPath = "AdvertisingId/AdvertisingIdData.json";
};

}  // namespace bfn
