/*
 * Sets up the credential chain that the level-bank tests sign with: storage feeds the credentials,
 * and a controller picks among them by the active environment. MakeClient ties that controller to
 * the loopback server's address, so it has to be called after SetUp. Tests reach the same objects
 * through the protected members and change the environment or the credential there.
 */
#pragma once

#include <memory>
#include <string>

#include "host_bridge/game_server/level_bank/credentials.h"
#include "host_bridge/game_server/level_bank/environment_storage.h"
#include "host_bridge/game_server/level_bank/game_server_client.h"
#include "host_bridge/game_server/level_bank/levels_bank_client.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace level_bank_test {

// A level-bank client on a loopback server, signed in on Staging with the
// credential "cred-staging" (and "cred-prod" for Production).
class LevelBankTest : public http_test::HttpTest {
protected:
    static constexpr const char* AppId = "app-7";

    void SetUp() override {
        http_test::HttpTest::SetUp();
        storage = std::make_shared<lexiburst::level_bank::StoredSettingsCredentialsStorage>();
        credentials = std::make_shared<lexiburst::level_bank::Credentials>(storage);
        credentials->Add("Staging", "cred-staging");
        credentials->Add("Production", "cred-prod");
        environment = std::make_shared<lexiburst::level_bank::EnvironmentStorage>();
        controller = std::make_shared<lexiburst::level_bank::CredentialsController>(credentials, environment);
    }

    // A new client comes from each call, but they share this fixture's controller, so a credential
    // updated there also reaches a client made earlier.
    std::shared_ptr<lexiburst::level_bank::GameServerClient> MakeClient() {
        return std::make_shared<lexiburst::level_bank::GameServerClient>(server.BaseUrl(), nullptr, AppId, controller);
    }

    std::shared_ptr<lexiburst::level_bank::StoredSettingsCredentialsStorage> storage;
    std::shared_ptr<lexiburst::level_bank::Credentials> credentials;
    std::shared_ptr<lexiburst::level_bank::EnvironmentStorage> environment;
    std::shared_ptr<lexiburst::level_bank::CredentialsController> controller;
};

}  // namespace level_bank_test
