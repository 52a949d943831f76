#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace lexiburst {

// The device's app-set id, shared by the publisher's apps; "" when none.
class IAppSetIdProvider {
public:
    virtual ~IAppSetIdProvider() = default;
    virtual engine::Task<std::string> GetAppSetId() = 0;
};

// Off Android there is no app-set id: the answer is "" at once.
class AppSetDataProvider : public IAppSetIdProvider {
public:
    // The plug-in's provider on Android, this one elsewhere.
    static std::shared_ptr<IAppSetIdProvider> Create();

    engine::Task<std::string> GetAppSetId() override { return engine::Task<std::string>::FromResult(std::string()); }
};

// Where the plug-in sends its answer: the object "Host_AppSetIdReceiver",
// method "OnCompleted" with the id.
class AppSetDataReceiver : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "Host_AppSetIdReceiver";
    static constexpr const char* MethodName = "OnCompleted";

    engine::Event<const std::string&> ReceivedAppSetId;

    void Awake() override;
    void OnCompleted(const std::string& appSetId) { ReceivedAppSetId.Raise(appSetId); }
};

// Asks the app-set plug-in: its cached id at once when it has one, else for
// an answer by message. Callers asking while an answer is pending share it.
// A plug-in that stays silent is given up after AnswerTimeoutInMilliseconds
// (the answer is then ""), so no game-server request waits for ever; the
// receiver object goes in every case, and a late answer finds nobody. Main
// thread only.
class AndroidAppSetDataProvider final : public IAppSetIdProvider {
public:
    static constexpr const char* PluginClassName = "com.brightfen.appsetutility.AppSetUtility";
    static constexpr int AnswerTimeoutInMilliseconds = 10000;

    // The id once known; none or "" before.
    const std::optional<std::string>& AppSetId() const { return _appSetId; }

    engine::Task<std::string> GetAppSetId() override;

private:
    engine::Task<std::string> AskPlugin();

    std::optional<std::string> _appSetId;
    std::optional<engine::TaskCompletionSource<std::string>> _pendingAnswer;
    engine::Ref<AppSetDataReceiver> _receiver;
};

}  // namespace lexiburst
