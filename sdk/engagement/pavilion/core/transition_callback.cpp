/*
 * Runs the stored callback, if there is one, within Begin and marks the transition complete before
 * any exception travels on.
 */
#include "sdk/engagement/pavilion/core/transition_callback.h"

namespace bfn::pavilion {

void TransitionCallback::Begin() {
    try {
        if (callback) callback();
    } catch (...) {
        Complete();
        throw;
    }
    Complete();
}

}  // namespace bfn::pavilion
