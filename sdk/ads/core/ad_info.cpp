/*
 * Gives banner positions as text; a value without a name, such as 0, comes out as "0".
 */
#include "sdk/ads/core/ad_info.h"

namespace bfn {

std::string BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return "Top";
        case BannerPosition::Bottom:
            return "Bottom";
    }
    return std::to_string(static_cast<int>(position));
}

}  // namespace bfn
