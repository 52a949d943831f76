#include "app/desktop_plugins.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "app/desktop_native_popup.h"
#include "app/desktop_startup_plugins.h"
#include "engine/core/log.h"
#include "engine/platform/platform_requests.h"

#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/device/desktop_device_plugins.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/engagement/haptics/android_native_wrapper.h"
#include "sdk/engagement/haptics_consent_support/google_cmp.h"
#include "sdk/engagement/notifications/desktop_push_plugins.h"
#include "sdk/engagement/notifications/push_notifications.h"
#include "sdk/engagement/review/native_review_plugin.h"

// The class names are the lookup keys, so they must match what the callers ask for exactly. Where
// the calling class has a name constant it is used here, which keeps the two sides in step.
void RegisterDesktopPlugins(const std::vector<std::string>& args) {
    engine::PlatformPlugins::RegisterClass("com.brightfen.commandline.CommandLine", engine::DesktopPlugins::CommandLine(args));
    engine::PlatformPlugins::RegisterClass("com.brightfen.logging.BFNLog", engine::DesktopPlugins::NativeLogLevel());
    engine::PlatformPlugins::RegisterClass("com.brightfen.MemoryPlugin", engine::DesktopPlugins::Memory());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidLanguageCodeProvider::PluginClassName,
                                           bfn::DesktopDevicePlugins::LanguageCode());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidStartupTimeProvider::PluginClassName,
                                           bfn::DesktopDevicePlugins::StartupTime());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidNativeWrapper::PluginClassName,
                                           bfn::DesktopHapticPlugin::VersionedHapticHelper());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidNativePopup::PluginClassName,
                                           lexiburst::app::DesktopNativePopupPlugin());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidRemotePushNotifications::PluginClassName,
                                           bfn::DesktopPushPlugins::NotificationManager());
    engine::PlatformPlugins::RegisterClass(bfn::PushNotifications::SettingsPluginClassName,
                                           bfn::DesktopPushPlugins::NotificationSettings());
    engine::PlatformPlugins::RegisterClass(bfn::AndroidNativeReviewPlugin::PluginClassName,
                                           lexiburst::app::DesktopNativeReviewPlugin());
    // The desktop validates the consent integration and never requires consent.
    bfn::GoogleCMP::SetInstance(std::make_shared<bfn::EditorGoogleCMP>());
    lexiburst::app::UseDesktopNotificationPermission();
}

namespace {

// Links come from configuration and texts, so only web and mail links reach
// the desktop's opener, passed as one argument and never through a shell.
bool IsOpenableLink(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.rfind(scheme, 0) == 0) return url.find_first_of("\r\n") == std::string::npos;
    return false;
}

void OpenWithDesktop(const std::string& url) {
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("Not opening a link that is neither a web nor a mail link: " + url);
        return;
    }
    // The argument array needs writable characters, so both strings are copied into locals. They
    // have to stay alive until the spawn call returns.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The program is looked up on PATH and inherits this process's environment, which it needs to
    // find the desktop session. The call returns an error number instead of setting errno, and the
    // pid is meaningful only when it returns zero. Success means the opener started, not that the
    // link was opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("No desktop opener (xdg-open) for " + url);
        return;
    }
    // The opener hands over to the browser and exits; reap it off the main
    // thread so the frame never waits for it. The thread touches nothing else.
    std::thread([pid] {
        // The exit status is required by the call but not used. Without the wait, each finished
        // opener would remain as a zombie process while the game runs. The thread captures the pid
        // by value because this function returns before it is done.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

void RegisterDesktopRequests() { engine::PlatformRequests::SetUrlHandler(OpenWithDesktop); }
