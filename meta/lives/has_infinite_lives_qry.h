#pragma once

namespace lexiburst {

// Whether an infinite-lives grant is saved. A grant that ran out while the
// app was away counts until the next while-away check ends it.
struct HasInfiniteLivesQry {
    static bool Execute();
};

}  // namespace lexiburst
