#pragma once

#include "engine/scene/behaviour.h"

namespace lexiburst {

// One start-up step run by InitialisationCtrl. A step starts its work in
// Initialise (after calling this base) and calls SetComplete when done.
class InitialisationStepCtrl : public engine::Behaviour {
public:
    bool async = false;          // runs side by side with the others
    bool mustYield = false;      // the run waits for it even when async
    bool useLoadingBar = false;  // keeps the loading screen up until complete

    bool Async() const { return async; }
    bool MustYield() const { return mustYield; }

    virtual bool Complete() const { return _complete; }
    // Registers the step as a loading element when it uses the loading bar.
    virtual void Configure();
    virtual void Initialise();
    virtual void SetComplete();
    virtual void Unconfigure();

private:
    bool _complete = false;
};

}  // namespace lexiburst
