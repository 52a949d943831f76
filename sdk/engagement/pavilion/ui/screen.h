#pragma once

#include "engine/core/event.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/container.h"

namespace bfn::pavilion {

// A container that opens and closes, reporting the start and the end of
// each.
class Screen : public Container {
public:
    Sequence opened;
    Sequence closed;

    engine::Event<Screen*> OpenStart;
    engine::Event<Screen*> OpenComplete;
    engine::Event<Screen*> CloseStart;
    engine::Event<Screen*> CloseComplete;

    void Initialize() override;
    void Open(bool instant = false);
    void Close(bool instant = false);

private:
    engine::SubscriptionSet _relays;
};

}  // namespace bfn::pavilion
