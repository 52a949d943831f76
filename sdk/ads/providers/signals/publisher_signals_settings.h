#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace bfn {

// The signals of one network: values the publisher's servers computed,
// which the app only forwards, and the names of values the app computes
// itself.
struct Signals {
    std::map<std::string, engine::Json> Server;
    std::vector<std::string> Client;

    static const engine::JsonFieldTable<Signals>& JsonFields();
};

// The "publisher_signals" block of the ads configuration: which values go
// to the Liftoff and InMobi SDKs.
struct PublisherSignalsSettings {
    Signals Liftoff;
    Signals InMobi;

    static const engine::JsonFieldTable<PublisherSignalsSettings>& JsonFields();
};

}  // namespace bfn
