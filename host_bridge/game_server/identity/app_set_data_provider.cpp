/*
 * Obtains the app-set id by turning a plug-in's message into an awaitable answer. A request first
 * looks at the id already known, then at an answer still pending, and only then goes to the
 * plug-in. There a temporary scene object receives the message while a timer runs against it, and
 * whichever comes first completes the shared completion source. Cleanup then cancels the timer,
 * drops the subscription and destroys the receiver.
 */
#include "host_bridge/game_server/identity/app_set_data_provider.h"

#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {

namespace {

// Answers "" once the wait is over, unless the plug-in answered first.
engine::Task<> AnswerEmptyAfter(int milliseconds, engine::TaskCompletionSource<std::string> answer,
                                engine::CancellationToken cancellationToken) {
    // Cancellation is the normal end of this wait: it means the request finished first, so there
    // is nothing to answer or log.
    try {
        co_await engine::Delay(milliseconds, cancellationToken);
    } catch (const engine::OperationCancelledException&) {
        co_return;
    }
    // False when the plug-in has already answered, so the warning appears only if the timer really
    // decided the result.
    if (answer.TrySetResult(std::string())) {
        const auto logger = bfn::LoggerFactory::Default()->GetLogger(bfn::LogTags{"BFNSDK", "GameServer"});
        if (const bfn::ILogHandler* warning = logger->Warning())
            warning->Log("No app-set id arrived within " + std::to_string(milliseconds) + " ms; sending none");
    }
}

}  // namespace

std::shared_ptr<IAppSetIdProvider> AppSetDataProvider::Create() {
    if (engine::Application::platform == engine::RuntimePlatform::Android)
        return std::make_shared<AndroidAppSetDataProvider>();
    return std::make_shared<AppSetDataProvider>();
}

void AppSetDataReceiver::Awake() {
    // Ties the method name handed to the plug-in to OnCompleted, which raises ReceivedAppSetId for
    // the waiting request.
    engine::PlatformMessages::Register(*this, MethodName, [this](const std::string& appSetId) { OnCompleted(appSetId); });
}

engine::Task<std::string> AndroidAppSetDataProvider::GetAppSetId() {
    // An empty id does not count as known. After a silent plug-in, 10000 ms pass, "" is stored,
    // and the next call asks again.
    if (_appSetId && !_appSetId->empty()) co_return *_appSetId;
    // The task is taken into a local first, because the request that owns the answer resets
    // _pendingAnswer when it finishes.
    if (_pendingAnswer) {
        const engine::Task<std::string> shared = _pendingAnswer->GetTask();
        co_return co_await shared;
    }
    co_return co_await AskPlugin();
}

engine::Task<std::string> AndroidAppSetDataProvider::AskPlugin() {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    const std::optional<std::string> cached = plugin.CallStatic<std::optional<std::string>>("getCachedAppSetId");
    // A cached id needs no receiver or timer, so only the class handle has to be released.
    if (cached && !cached->empty()) {
        plugin.Release();
        _appSetId = cached;
        co_return *cached;
    }

    engine::TaskCompletionSource<std::string> answer;
    // Set before the plug-in is called and with no co_await since the check in GetAppSetId, so a
    // second caller finds it and no second request starts.
    _pendingAnswer = answer;
    engine::SceneObject* receiverObject = engine::SceneObject::Create(AppSetDataReceiver::ObjectName);
    auto* receiver = receiverObject->AddComponent<AppSetDataReceiver>();
    _receiver = receiver;
    // TrySetResult, since the timer may have answered already; a later id is then ignored.
    engine::Subscription subscription =
        receiver->ReceivedAppSetId.Add([answer](const std::string& appSetId) mutable { answer.TrySetResult(appSetId); });
    auto timeout = std::make_shared<engine::CancellationTokenSource>();
    const engine::Ref<engine::SceneObject> receiverRef(receiverObject);
    // Run on every way out once the receiver exists. It holds `subscription` by reference, so it
    // must be called while this coroutine's frame is alive. The Ref yields null if the scene
    // object is already gone, which avoids destroying it twice.
    const auto finish = [this, receiverRef, timeout, &subscription] {
        timeout->Cancel();
        subscription.Reset();
        _pendingAnswer.reset();
        _receiver = nullptr;
        if (engine::SceneObject* object = receiverRef.Get()) engine::Destroy(object);
    };

    try {
        plugin.CallStatic("getAppSetId", AppSetDataReceiver::ObjectName, AppSetDataReceiver::MethodName);
    } catch (...) {
        plugin.Release();
        // Callers already sharing the answer fail as this one does.
        answer.TrySetException(std::current_exception());
        finish();
        throw;
    }
    plugin.Release();
    // Started only after the plug-in has accepted the request; the token lets finish end the wait
    // early.
    AnswerEmptyAfter(AnswerTimeoutInMilliseconds, answer, timeout->Token()).Forget();

    const engine::Task<std::string> answered = answer.GetTask();
    std::string appSetId;
    try {
        appSetId = co_await answered;
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // Stored even when empty, which GetAppSetId treats as not yet known.
    _appSetId = appSetId;
    co_return appSetId;
}

}  // namespace lexiburst
