/*
 * Turns the popup plug-in's button messages into completed tasks. ShowPopup puts a completion
 * source on the shared callbacks component, calls the plug-in and returns the source's task; the
 * component's message handlers later pop the newest source and set its result. The first
 * AndroidNativePopup creates the object that receives the messages, and later ones reuse it while
 * it lives.
 */
#include "sdk/engagement/notifications/native_popup.h"

#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace bfn {

void NativePopupAndroidCallback::Awake() {
    engine::PlatformMessages::Register(*this, OkMessage, [this](const std::string&) { OnOkAction(); });
    engine::PlatformMessages::Register(*this, CancelMessage, [this](const std::string&) { OnCancelAction(); });
}

void NativePopupAndroidCallback::Answer(bool confirmed) {
    if (_pending.empty()) return;
    // Taken off the stack before it is completed, so code that runs on completion and asks a new
    // question does not meet this one again.
    engine::TaskCompletionSource<bool> answer = std::move(_pending.back());
    _pending.pop_back();
    answer.TrySetResult(confirmed);
}

AndroidNativePopup::AndroidNativePopup() {
    if (_callbacks.Get()) return;
    engine::SceneObject* object = engine::SceneObject::Create(NativePopupAndroidCallback::ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    _callbacks = object->AddComponent<NativePopupAndroidCallback>();
}

NativePopupAndroidCallback* AndroidNativePopup::Callbacks() { return _callbacks.Get(); }

engine::Task<bool> AndroidNativePopup::ShowPopup(std::string title, std::string message, std::string yesButtonText,
                                                 std::string noButtonText) {
    engine::TaskCompletionSource<bool> answer;
    // Pushed before the plug-in is called, so an answer that comes during the call finds its
    // question.
    if (NativePopupAndroidCallback* callbacks = _callbacks.Get()) callbacks->Push(answer);
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    try {
        plugin.CallStatic("ShowPopup", title, message, yesButtonText, noButtonText);
    } catch (...) {
        plugin.Release();
        throw;
    }
    plugin.Release();
    return answer.GetTask();
}

}  // namespace bfn
