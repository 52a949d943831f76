#pragma once

#include <memory>

#include "sdk/ads/core/ad_manager_interface.h"

namespace lexiburst {

// The ad manager of the host that the host builder brought up; none before
// bring-up or when the host has none.
std::shared_ptr<bfn::IAdManager> CurrentAdManager();

}  // namespace lexiburst
