/*
 * Checks how the Android permission object turns the notification centre's answers into the SDK's
 * status and when it tells its subscribers. The status depends on two sources: the flag in the
 * push data that says whether permission was ever requested, and the centre's current answer.
 * Tests change these through the shared fakes, then let frames or focus events pass and compare
 * the collected list of changes.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "sdk/engagement/notifications/push_permissions.h"
#include "tests/sdk/engagement/notifications/notifications_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::AndroidPermissionStatus;
using bfn::PermissionStatus;
using notifications_test::FakeNotificationCenter;
using notifications_test::FakePushProxy;

class AndroidPushNotificationsPermissionsTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The permissions member already exists at this point, as fixture members are built before
        // SetUp runs. It therefore has to look up the centre when it is used; one taken in its
        // constructor would not be this fake.
        bfn::AndroidNotificationCenter::Set(center);
        permissions.AddPermissionStatusChangedHandler([this](PermissionStatus s) { changes.push_back(s); });
    }

    std::shared_ptr<FakeNotificationCenter> center = std::make_shared<FakeNotificationCenter>();
    std::shared_ptr<FakePushProxy> proxy = std::make_shared<FakePushProxy>();
    bfn::AndroidPushNotificationsPermissions permissions{proxy};
    std::vector<PermissionStatus> changes;
};

// Six package values fold into three statuses: both kinds of denial and the app-wide block become
// Denied, and a pending request still counts as NotDetermined. A value outside the enum, such as
// 42, must throw std::out_of_range rather than pass as some status.
TEST_F(AndroidPushNotificationsPermissionsTest, ThePackagesAnswersMapToTheFiveStatuses) {
    struct Case {
        AndroidPermissionStatus given;
        PermissionStatus status;
    };
    for (const Case c : {Case{AndroidPermissionStatus::NotRequested, PermissionStatus::NotDetermined},
                         Case{AndroidPermissionStatus::Allowed, PermissionStatus::Authorized},
                         Case{AndroidPermissionStatus::Denied, PermissionStatus::Denied},
                         Case{AndroidPermissionStatus::DeniedDontAskAgain, PermissionStatus::Denied},
                         Case{AndroidPermissionStatus::RequestPending, PermissionStatus::NotDetermined},
                         Case{AndroidPermissionStatus::NotificationsBlockedForApp, PermissionStatus::Denied}})
        EXPECT_EQ(bfn::AndroidPushNotificationsPermissions::Map(c.given), c.status) << static_cast<int>(c.given);
    EXPECT_THROW(bfn::AndroidPushNotificationsPermissions::Map(static_cast<AndroidPermissionStatus>(42)),
                 std::out_of_range);
}

// The saved flag is looked at before the centre's answer. The centre says Allowed throughout, and
// only setting the flag moves the result from NotDetermined to Authorized.
TEST_F(AndroidPushNotificationsPermissionsTest, NeverAskedCountsAsNotDeterminedWhateverThePackageSays) {
    center->permission = AndroidPermissionStatus::Allowed;
    EXPECT_EQ(permissions.PermissionStatus(), PermissionStatus::NotDetermined);
    proxy->data->SetPermissionWasRequested(true);
    EXPECT_EQ(permissions.PermissionStatus(), PermissionStatus::Authorized);
}

TEST_F(AndroidPushNotificationsPermissionsTest, ARequestIsSavedAsAskedAndPolledOncePerFrameUntilAnswered) {
    const auto answer = permissions.RequestPermission();
    // The flag is set and saved as soon as the request starts, before there is an answer, so it is
    // already stored if the app ends while the dialog is open.
    EXPECT_TRUE(proxy->data->PermissionWasRequested());
    EXPECT_EQ(proxy->saveCount, 1);
    StepFrames(3);
    EXPECT_FALSE(answer.IsCompleted());
    // The request status ends the polling and the centre's permission gives the matching current
    // state. After three frames without an answer, a single further frame completes the task.
    center->request->status = AndroidPermissionStatus::Denied;
    center->permission = AndroidPermissionStatus::Denied;
    StepFrame();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), PermissionStatus::Denied);
    EXPECT_EQ(changes, std::vector<PermissionStatus>{PermissionStatus::Denied});
    // Denied is cached as the number 1. Renumbering the statuses would change the meaning of
    // values already stored under this key.
    EXPECT_EQ(engine::StoredSettings::GetInt("BFN_PushNotifications_CachedPermissionStatus"), 1);
}

// Init reports the Denied it finds as a first change. Losing focus reports nothing although the
// centre already says Allowed; the first return of focus reports Authorized, and the second finds
// no difference.
TEST_F(AndroidPushNotificationsPermissionsTest, AChangeMadeWhileAwayIsReportedOnceOnTheReturnOfFocus) {
    proxy->data->SetPermissionWasRequested(true);
    center->permission = AndroidPermissionStatus::Denied;
    permissions.Init();
    EXPECT_EQ(changes, std::vector<PermissionStatus>{PermissionStatus::Denied});

    center->permission = AndroidPermissionStatus::Allowed;
    proxy->focus.Raise(false);
    EXPECT_EQ(changes.size(), 1u);
    proxy->focus.Raise(true);
    proxy->focus.Raise(true);
    EXPECT_EQ(changes, (std::vector<PermissionStatus>{PermissionStatus::Denied, PermissionStatus::Authorized}));
}

}  // namespace
