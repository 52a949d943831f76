/*
 * Asks for the player's consent through a platform plug-in and keeps the answer in static state
 * shared by the whole run. ConsentRequired must come first, because it creates the scene object
 * that receives the plug-in's messages. ShowPopup then waits for the consent update, opens the
 * form and stores the string that the form reports. PurposesConsentsCount reads that string on
 * demand, and GoogleCmpManager passes its calls on to the same state.
 */
#include "sdk/engagement/haptics_consent_support/google_cmp.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_manager.h"
#include "sdk/engagement/haptics_consent_support/tcf_consent_string.h"

namespace bfn {

namespace {

// Looks the plug-in class up anew for each call and releases the handle on success and on failure
// alike. An exception is passed on after the release.
template <typename R>
R CallPlugin(const char* method) {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(AndroidGoogleCMP::PluginClassName);
    try {
        // A void call has no result to hold across the release, so it needs a branch of its own.
        if constexpr (std::is_void_v<R>) {
            plugin.CallStatic(method);
            plugin.Release();
        } else {
            R answer = plugin.template CallStatic<R>(method);
            plugin.Release();
            return answer;
        }
    } catch (...) {
        plugin.Release();
        throw;
    }
}

}  // namespace

bool AndroidGoogleCMP::ValidateIntegration() { return CallPlugin<bool>("validateIntegration"); }
bool AndroidGoogleCMP::ConsentRequired() { return CallPlugin<bool>("getConsentRequired"); }
void AndroidGoogleCMP::ShowPopup() { CallPlugin<void>("showCMPPopup"); }
bool AndroidGoogleCMP::RequestConsentInfoUpdateFinished() {
    return CallPlugin<bool>("getRequestConsentInfoUpdateFinished");
}

void GoogleCMPCallback::Awake() {
    // The names must match the messages the plug-in sends. The handlers capture this receiver and
    // complete its two task sources.
    engine::PlatformMessages::Register(*this, UpdateFinishedMessage,
                                       [this](const std::string& value) { OnRequestConsentInfoUpdateFinished(value); });
    engine::PlatformMessages::Register(*this, FormFinishedMessage,
                                       [this](const std::string& value) { OnFormPresentationFinished(value); });
}

void GoogleCMPCallback::OnRequestConsentInfoUpdateFinished(const std::string& value) {
    engine::Log::Info("[BFNSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: " + value);
    // ConsentRequired may already have completed this source, so a second completion has to be
    // harmless. The value itself is just logged.
    OnRequestConsentInfoUpdate.TrySetResult(true);
}

void GoogleCMPCallback::OnFormPresentationFinished(const std::string& value) {
    engine::Log::Info("[BFNSDK][GoogleCMP] OnFormPresentationFinished: \"" + value + "\"");
    // Only the first form of a run counts; a later report must not throw out
    // of the message delivery, so it is only reported.
    if (!OnFormPresenation.TrySetResult(value))
        engine::Log::Error("[BFNSDK][GoogleCMP] OnFormPresentationFinished was reported again; the first consent string stays");
}

// Clears the state between runs. Dropping the receiver reference makes the next ConsentRequired
// build a new receiver with uncompleted tasks.
const bool GoogleCMP::_resetRegistered = engine::ResetRegistry::Register([] {
    _instance = nullptr;
    _tcString.reset();
    _callback = nullptr;
});

std::shared_ptr<IGoogleCMP> GoogleCMP::Instance() {
    if (_instance) return _instance;
    // The new bridge is not stored, so each call makes another. That loses nothing, as
    // AndroidGoogleCMP has no fields.
    return std::make_shared<AndroidGoogleCMP>();
}

bool GoogleCMP::ConsentRequired() {
    if (!_callback.Get()) {
        engine::SceneObject* object = engine::SceneObject::Create(GoogleCMPCallback::ObjectName);
        // The receiver must outlive scene changes, or a form answered after one would find no
        // listener.
        engine::SceneManager::DontDestroyOnLoad(object);
        _callback = object->AddComponent<GoogleCMPCallback>();
        // A plug-in that finished before the receiver existed sent its
        // message to nobody.
        if (Instance()->RequestConsentInfoUpdateFinished()) _callback->OnRequestConsentInfoUpdate.TrySetResult(true);
    }
    // Asked on every call; just the creation of the receiver is limited to the first.
    return Instance()->ConsentRequired();
}

// A coroutine, so the missing-receiver error reaches the caller through the returned task. When
// called again after a finished form, the form task is already complete and the first string is
// stored once more.
engine::Task<> GoogleCMP::ShowPopup() {
    GoogleCMPCallback* callback = _callback.Get();
    if (!callback) throw std::logic_error("GoogleCMP.ShowPopup needs ConsentRequired first: there is no receiver");
    // Both tasks are taken before the first wait, so the receiver pointer is not touched after a
    // suspension, when the object may be gone.
    const engine::Task<bool> updated = callback->OnRequestConsentInfoUpdate.GetTask();
    const engine::Task<std::string> form = callback->OnFormPresenation.GetTask();
    co_await updated;
    Instance()->ShowPopup();
    std::string consentString = co_await form;
    _tcString = std::move(consentString);
}

int GoogleCMP::PurposesConsentsCount() {
    try {
        // Thrown inside the try so that an absent string takes the same path as a broken one: a
        // warning, the exception in the log, and 0, which HasConsent reads as no consent.
        if (!_tcString) throw std::invalid_argument("there is no consent string");
        return TcfConsentString::PurposesConsentsCount(*_tcString);
    } catch (const std::exception& e) {
        engine::Log::Warning("[BFNSDK][GoogleCMP] Exception during TCString parsing");
        engine::Log::Exception(e);
        return 0;
    }
}

// Returns a copy, so what the caller holds is unaffected by a later reset.
std::optional<std::string> GoogleCmpManager::TransparencyConsentString() const { return GoogleCMP::TCString(); }
int GoogleCmpManager::PurposesConsentsCount() const { return GoogleCMP::PurposesConsentsCount(); }
bool GoogleCmpManager::ConsentRequired() { return GoogleCMP::ConsentRequired(); }
bool GoogleCmpManager::ValidateIntegration() { return GoogleCMP::ValidateIntegration(); }
// The task is handed on without being awaited here, so a failure surfaces where the caller awaits
// it.
engine::Task<> GoogleCmpManager::ShowPopup() { return GoogleCMP::ShowPopup(); }

}  // namespace bfn
