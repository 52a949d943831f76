/*
 * Marks a transition running before calling its Begin, so a Begin that completes at once is not
 * overwritten.
 */
#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

Transition::~Transition() = default;

void Transition::_Begin() {
    _progress = Progress::InProgress;
    Begin();
}

}  // namespace bfn::pavilion
