#pragma once

#include <string>

#include "tests/support/engine_test.h"

namespace lexiburst {
class HostBuilder;
class RemoteConfigDataManager;
}  // namespace lexiburst

namespace lexiburst::test {

// A built host (on demand), the remote-config data manager, and the
// completions and boost checks it caused.
class RemoteConfigDataTest : public EngineTest {
protected:
    RemoteConfigDataTest();
    ~RemoteConfigDataTest() override;
    void SetUp() override;

    HostBuilder* UpHost();
    // Hands the host a document as the game server would, and applies it.
    static void Fetch(HostBuilder& builder, const std::string& document);
    static std::string PackagedDocument();

    RemoteConfigDataManager* MakeManager();

    // Steps frames until every background save of the config services is
    // done: a write still running when a test ends would keep the shared
    // file lock past the program reset.
    void WaitForSaves();

    // Ends of the expired boost that SetUp saves: the while-away checks.
    int boostChecks = 0;
    int completions = 0;
};

}  // namespace lexiburst::test
