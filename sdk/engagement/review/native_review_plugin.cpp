/*
 * Runs each review request on a scene object of its own: the plug-in is told the object's name and
 * a message name, and that message raises Completed, whose handler runs the caller's callback and
 * then destroys the object. Create picks the implementation, preferring a factory held in one
 * process-wide slot that a registered reset empties.
 */
#include "sdk/engagement/review/native_review_plugin.h"

#include <utility>

#include "engine/core/reset_registry.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace bfn {

namespace {

// Local to the function so the slot is constructed on first use, even if that happens during
// another file's static initialisation.
NativeReviewPlugin::Factory& Override() {
    static NativeReviewPlugin::Factory factory;
    return factory;
}

const bool kReset = engine::ResetRegistry::Register([] { Override() = nullptr; });

}  // namespace

void NativeReviewCallback::Awake() {
    engine::PlatformMessages::Register(*this, CompleteMessage, [this](const std::string& value) { OnComplete(value); });
}

void NativeReviewCallback::OnComplete(const std::string& /*value*/) { Completed.Raise(); }

void AndroidNativeReviewPlugin::RequestReview(CompleteCallback completeCallback) {
    engine::SceneObject* object = engine::SceneObject::Create(NativeReviewCallback::ObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    NativeReviewCallback* callback = object->AddComponent<NativeReviewCallback>();
    // Get() is tested at completion, so Destroy is skipped when the reference no longer yields an
    // object.
    const engine::Ref<engine::SceneObject> owner(object);
    // The object owns the handler, so it goes with it.
    (void)callback->Completed.Add([completeCallback = std::move(completeCallback), owner]() {
        if (completeCallback) completeCallback();
        if (engine::SceneObject* self = owner.Get()) engine::Destroy(self);
    });

    engine::PluginObjectHandle plugin = engine::PlatformPlugins::NewObject(PluginClassName);
    try {
        plugin.Call("RequestReview", std::string(NativeReviewCallback::ObjectName),
                    std::string(NativeReviewCallback::CompleteMessage));
    } catch (...) {
        plugin.Release();
        throw;
    }
    plugin.Release();
}

std::shared_ptr<INativeReviewPlugin> NativeReviewPlugin::Create() {
    (void)kReset;
    // The first call reads the slot, the second runs the factory in it; its result is returned as
    // it is, even when null.
    if (Override()) return Override()();
    return std::make_shared<AndroidNativeReviewPlugin>();
}

void NativeReviewPlugin::SetFactory(Factory factory) { Override() = std::move(factory); }

}  // namespace bfn
