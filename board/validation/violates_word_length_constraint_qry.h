#pragma once

namespace lexiburst {

// Whether the level bans words of this length. Main thread.
struct ViolatesWordLengthConstraintQry {
    static bool Execute(int wordLength);
};

}  // namespace lexiburst
