#include "engine/platform/platform_messages.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Registration {
    Ref<Behaviour> receiver;
    const Behaviour* identity = nullptr;
    std::string methodName;
    // Shared, so a delivery can call it after a handler has changed the list.
    std::shared_ptr<PlatformMessages::Handler> handler;
};

// Touched on the main thread only: Send hands its work over through the queue.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

const bool kResetRegistered = ResetRegistry::Register([] { Registrations().clear(); });

void PruneGone() {
    auto& list = Registrations();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Registration& r) { return !r.receiver; }), list.end());
}

SceneObject* FindNamed(SceneObject& object, const std::string& name) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (SceneObject* child : object.children())
        if (SceneObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

SceneObject* FindLiveObject(const std::string& name) {
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            if (SceneObject* found = FindNamed(*root, name)) return found;
    return nullptr;
}

}  // namespace

void PlatformMessages::Send(std::string objectName, std::string methodName, std::string text) {
    (void)kResetRegistered;
    MainThreadQueue::Enqueue([objectName = std::move(objectName), methodName = std::move(methodName),
                              text = std::move(text)] { Deliver(objectName, methodName, text); });
}

void PlatformMessages::Register(Behaviour& receiver, std::string methodName, Handler handler) {
    Unregister(receiver, methodName);
    Registrations().push_back(
        {Ref<Behaviour>(&receiver), &receiver, std::move(methodName), std::make_shared<Handler>(std::move(handler))});
}

void PlatformMessages::Unregister(const Behaviour& receiver, std::string_view methodName) {
    auto& list = Registrations();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Registration& r) {
                                  return r.identity == &receiver && r.methodName == methodName;
                              }),
               list.end());
}

std::size_t PlatformMessages::RegistrationCount() { return Registrations().size(); }

void PlatformMessages::Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    PruneGone();
    SceneObject* target = FindLiveObject(objectName);
    if (target == nullptr) {
        Log::Warning("Message \"" + methodName + "\" dropped: no live object named \"" + objectName + "\"");
        return;
    }
    std::vector<Registration> receivers;
    for (const Registration& r : Registrations())
        if (r.methodName == methodName && r.receiver && r.receiver->sceneObject() == target) receivers.push_back(r);
    if (receivers.empty()) {
        Log::Warning("Message \"" + methodName + "\" dropped: the object \"" + objectName +
                     "\" has no behaviour answering it");
        return;
    }
    for (const Registration& r : receivers) {
        Behaviour* receiver = r.receiver.Get();
        if (receiver == nullptr) continue;  // destroyed by an earlier handler of this message
        World::RunHook(*receiver, methodName, [&] { (*r.handler)(text); });
    }
}

}  // namespace engine
