#pragma once

namespace lexiburst {

// A saved allowance that a new day gives back whole.
class IRestorable {
public:
    virtual ~IRestorable() = default;
    virtual void RestoreDaily() = 0;
};

}  // namespace lexiburst
