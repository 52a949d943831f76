/*
 * Answers whether the internet is reachable through a replaceable callback.
 */
#include "sdk/core/http/internet_reachability.h"

#include <utility>

namespace bfn {

bool InternetReachability::IsReachable() {
    // Copied under the lock and called outside it, so the callback may itself call SetSource.
    std::function<bool()> source;
    {
        std::lock_guard lock(_mutex);
        source = _source;
    }
    return source ? source() : true;
}

void InternetReachability::SetSource(std::function<bool()> isReachable) {
    std::lock_guard lock(_mutex);
    _source = std::move(isReachable);
}

}  // namespace bfn
