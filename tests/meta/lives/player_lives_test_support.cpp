/*
 * Turns a JSON member into a lives record; null is caught first, so FromJson gets a real value.
 */
#include "tests/meta/lives/player_lives_test_support.h"

#include "engine/json/json.h"

namespace lexiburst::test {

std::shared_ptr<PlayerLivesConfigDataModel> PlayerLivesRecord(const engine::Json& member) {
    if (member.is_null()) return nullptr;
    return std::make_shared<PlayerLivesConfigDataModel>(engine::FromJson<PlayerLivesConfigDataModel>(member));
}

}  // namespace lexiburst::test
