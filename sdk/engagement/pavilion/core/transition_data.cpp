#include "sdk/engagement/pavilion/core/transition_data.h"

namespace bfn::pavilion {

TransitionData::~TransitionData() = default;

std::unique_ptr<TransitionData> TransitionDataCrossFade::Clone() const {
    return std::make_unique<TransitionDataCrossFade>(*this);
}
std::unique_ptr<TransitionData> TransitionDataOneShot::Clone() const {
    return std::make_unique<TransitionDataOneShot>(*this);
}
std::unique_ptr<TransitionData> TransitionDataWait::Clone() const {
    return std::make_unique<TransitionDataWait>(*this);
}
// The copy's event starts without listeners: it is a step of its own.
std::unique_ptr<TransitionData> TransitionDataEvent::Clone() const {
    return std::make_unique<TransitionDataEvent>(*this);
}

}  // namespace bfn::pavilion
