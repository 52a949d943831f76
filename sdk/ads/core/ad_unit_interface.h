#pragma once

namespace bfn {

// How a unit's ad request is set up (its id, floors, network options).
class IAdUnitSettings;

// One ad unit of a slot, as its provider sees it. Only what providers need
// of a unit so far: whether it holds a loaded ad, which an expiry clears.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;
    virtual bool IsLoaded() const = 0;
    virtual void SetIsLoaded(bool loaded) = 0;
};

}  // namespace bfn
