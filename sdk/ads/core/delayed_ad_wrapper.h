#pragma once

#include "sdk/ads/core/ad_show_result.h"

namespace bfn {

// A show made ready for one placement, to be run a moment later.
class IDelayedAdWrapper {
public:
    virtual ~IDelayedAdWrapper() = default;
    virtual AdShowResult Show() = 0;
};

}  // namespace bfn
