#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn {

// The consent platform as the consent module drives it.
class IGoogleCMP {
public:
    virtual ~IGoogleCMP() = default;
    virtual bool ValidateIntegration() = 0;
    virtual bool ConsentRequired() = 0;
    virtual void ShowPopup() = 0;
    virtual bool RequestConsentInfoUpdateFinished() = 0;
};

// The publisher's consent plug-in, one static call per operation. A failing
// call throws to the caller.
class AndroidGoogleCMP final : public IGoogleCMP {
public:
    static constexpr const char* PluginClassName = "com.brightfen.googlecmp.GoogleCMPPlugin";

    bool ValidateIntegration() override;
    bool ConsentRequired() override;
    void ShowPopup() override;
    bool RequestConsentInfoUpdateFinished() override;
};

// Outside a device: set up, never asking, the update long finished.
class EditorGoogleCMP final : public IGoogleCMP {
public:
    bool ValidateIntegration() override { return true; }
    bool ConsentRequired() override { return false; }
    void ShowPopup() override {}
    bool RequestConsentInfoUpdateFinished() override { return true; }
};

// Where the plug-in reports back. Each completion is taken once a run.
class GoogleCMPCallback final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GoogleCMPCallback";
    static constexpr const char* UpdateFinishedMessage = "OnRequestConsentInfoUpdateFinished";
    static constexpr const char* FormFinishedMessage = "OnFormPresentationFinished";

    void Awake() override;

    void OnRequestConsentInfoUpdateFinished(const std::string& value);
    // A second report logs its line and an error; the first string stays.
    void OnFormPresentationFinished(const std::string& value);

    engine::TaskCompletionSource<bool> OnRequestConsentInfoUpdate;
    engine::TaskCompletionSource<std::string> OnFormPresenation;
};

// The consent module's state for the run.
struct GoogleCMP {
    // The bridge set, else a new Android bridge.
    static std::shared_ptr<IGoogleCMP> Instance();
    static void SetInstance(std::shared_ptr<IGoogleCMP> instance) { _instance = std::move(instance); }

    // The string of the first finished form of this run; none before.
    static const std::optional<std::string>& TCString() { return _tcString; }
    static GoogleCMPCallback* Callback() { return _callback.Get(); }

    static bool ValidateIntegration() { return Instance()->ValidateIntegration(); }
    // Makes the receiver on first use (or when it was destroyed).
    static bool ConsentRequired();
    // Faults when ConsentRequired never ran: there is no receiver to hear the form.
    static engine::Task<> ShowPopup();
    // 0, with a warning in the engine log, for an absent or broken string.
    static int PurposesConsentsCount();

private:
    static inline std::shared_ptr<IGoogleCMP> _instance;
    static inline std::optional<std::string> _tcString;
    static inline engine::Ref<GoogleCMPCallback> _callback;
    static const bool _resetRegistered;
};

}  // namespace bfn
