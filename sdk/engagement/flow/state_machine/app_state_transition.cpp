/*
 * Turns each firing of a trigger into a request that carries the transition's destination.
 */
#include "sdk/engagement/flow/state_machine/app_state_transition.h"

#include <stdexcept>
#include <utility>

namespace bfn::flow {

AppStateTransition::AppStateTransition(std::shared_ptr<AppState> destination,
                                       std::shared_ptr<AppStateTrigger> trigger)
    : _destination(std::move(destination)), _trigger(std::move(trigger)) {
    if (!_trigger) throw std::invalid_argument("A transition needs a trigger.");
    // A null destination is passed on as it is, and listeners read it as an exit.
    _onFired = _trigger->Fired.Add([this] { Requested.Raise(_destination); });
}

}  // namespace bfn::flow
