#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Static state is program-wide by design. Every static holder registers how to
// return to its start state here, so that a test fixture can make the whole
// program fresh again between tests without knowing every module.
class ResetRegistry {
public:
    using ResetFn = std::function<void()>;

    // Returns true so that it can initialise a static inline flag:
    //   static inline bool _registered = engine::ResetRegistry::Register([] { ... });
    static bool Register(ResetFn reset);

    // Runs every registered reset, in registration order.
    static void ResetAll();

private:
    struct Store {
        std::mutex mutex;
        std::vector<ResetFn> resets;
    };
    // A function-local static, so that registrations made during static
    // initialisation of other translation units never see an unbuilt vector.
    static Store& GetStore();
};

}  // namespace engine
