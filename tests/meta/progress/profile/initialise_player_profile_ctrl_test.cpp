/*
 * Checks the component that gives a new player a name, an install date and a picture when it
 * wakes. The clock is fixed first, Start then wakes the component, and the tests read the shared
 * statistics and, a frame later, the saved file. Values from a first start must survive later
 * ones, so the last test starts again with another date and another picture.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "meta/progress/profile/initialise_player_profile_ctrl.h"
#include "tests/meta/progress/profile/profile_test_fixture.h"

namespace lexiburst {
namespace {

using engine::DateTime;

class InitialisePlayerProfileCtrlTest : public test::ProfileTest {
protected:
    // With the clock standing still, the component and the test read the same moment, and the
    // dates can be compared exactly.
    InitialisePlayerProfileCtrlTest() {
        DateTime::SetUtcClock([] { return DateTime(2024, 3, 5, 9, 30, 15); });
    }
    // The clock is static and would outlast this test, so an empty function replaces it for those
    // that follow.
    ~InitialisePlayerProfileCtrlTest() override { DateTime::SetUtcClock({}); }

    // Created as the scene makes it: fields set before it wakes.
    static void Start(std::shared_ptr<engine::Sprite> defaultPicture = nullptr) {
        auto* object = engine::SceneObject::Create("Profile");
        // On an active object the component would wake as soon as it is added, before its default
        // picture is set. Switching the object on last wakes it with the field in place.
        object->SetActive(false);
        object->AddComponent<InitialisePlayerProfileCtrl>()->defaultPlayerProfilePicture = std::move(defaultPicture);
        object->SetActive(true);
    }
};

TEST_F(InitialisePlayerProfileCtrlTest, AFirstStartGetsAGeneratedNameTheLocalNowAndAPictureWithoutClone) {
    Start();
    const std::string& name = Stats()->playerName;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    ASSERT_EQ(name.rfind("User-", 0), 0u) << name;
    const std::string digits = name.substr(5);
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << name;
    const long number = std::stol(digits);
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 10'000'000);

    const DateTime now = DateTime::Now();
    // Integer division drops any part of a second from the expected value: 09:30:15.7 would become
    // 09:30:15.
    EXPECT_EQ(Stats()->installDate.DateTime().TicksValue(), now.TicksValue() / DateTime::TicksPerSecond *
                                                                  DateTime::TicksPerSecond);
    EXPECT_EQ(Stats()->installDate.kind, 2) << "kept as local time";

    const std::string& picture = Stats()->playerProfileImageName;
    EXPECT_TRUE(picture == "a" || picture == "b" || picture == "c") << picture;
    EXPECT_EQ(visual->cachedProfilePictureNames, (std::vector<std::string>{"a", "b", "c"}))
        << "the caches are filled, the names without \"(Clone)\"";

    StepFrame();
    EXPECT_NE(SavedStats().find("\"playerName\":\"" + name + "\""), std::string::npos) << SavedStats();
}

TEST_F(InitialisePlayerProfileCtrlTest, TheDefaultPictureIsTakenByItsNameWithoutClone) {
    Start(visual->profilePictureAtlas->GetSprite("a(Clone)"));
    EXPECT_EQ(Stats()->playerProfileImageName, "a");
}

TEST_F(InitialisePlayerProfileCtrlTest, WithoutADefaultOrAnyPictureTheImageNameStaysEmpty) {
    visual->profilePictureAtlas = nullptr;
    Start();
    EXPECT_EQ(Stats()->playerProfileImageName, "");
    EXPECT_EQ(Stats()->playerName.rfind("User-", 0), 0u) << "the name is given all the same";
}

TEST_F(InitialisePlayerProfileCtrlTest, ALaterStartChangesNothing) {
    Start();
    // Copies, unlike the reference in the first test: a reference would follow an overwrite and
    // end up compared with itself.
    const std::string name = Stats()->playerName;
    const std::string picture = Stats()->playerProfileImageName;
    const auto installed = Stats()->installDate.DateTime();
    DateTime::SetUtcClock([] { return DateTime(2025, 1, 1); });
    Start(visual->profilePictureAtlas->GetSprite("c"));
    EXPECT_EQ(Stats()->playerName, name);
    EXPECT_EQ(Stats()->playerProfileImageName, picture);
    EXPECT_EQ(Stats()->installDate.DateTime(), installed);
}

}  // namespace
}  // namespace lexiburst
