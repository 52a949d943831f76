#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace bfn::ads::qmv {

// The pieces both bidders' requests share, each in its members' order.

// The advertising id as the device's identity; "osv" is the system's own
// description without the "iOS " a bidder would take for a platform.
engine::Json BidRequestDevice(const std::string& advertisingId);
// One full-screen impression of the unit at the floor.
engine::Json BidRequestImpression(const std::string& adUnitId, float cpmFloor);
// The members after "app": "regs", "test", "at", "tmax" and "cur".
void AddBidRequestTerms(engine::Json& request, bool test);

}  // namespace bfn::ads::qmv
