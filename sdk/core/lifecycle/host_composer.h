#pragma once

namespace bfn {

// A module's composer: builds the module's services in its constructor from
// the services of earlier composers, and may do more when the host
// initialises it, in registration order.
class IHostComposer {
public:
    virtual ~IHostComposer() = default;
    virtual void Initialize() {}
};

}  // namespace bfn
