#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Things that keep the loading screen up until they report progress 1 (the
// start-up steps, say). Kept across scene loads. The overall progress is the
// mean of the registered elements' progress; once it is within a millionth of
// 1 every element is dropped and it reads 1. Each change raises
// SceneManagementEvents::SceneLoadingElementsProgress. An element that is
// destroyed while registered stops counting.
class SceneLoadingElementsManager : public Singleton<SceneLoadingElementsManager> {
public:
    SceneLoadingElementsManager() { dontDestroyOnLoad = true; }

    // Each does nothing when no manager exists. Adding registers the element
    // with progress 0 when absent; the progress is clamped to 0..1.
    static void AddLoadingElement(const engine::Object* element);
    static void RemoveLoadingElement(const engine::Object* element);
    static void UpdateLoadingElementProgress(const engine::Object* element, float progress);
    // False when no manager exists.
    static bool IsAnyLoading();

    float CurrentProgress() const { return currentProgress; }
    bool IsLoading();
    std::size_t ElementCount();

private:
    struct Element {
        const engine::Object* object;
        engine::Ref<const engine::Object> life;
        float progress;
    };

    void Add(const engine::Object* element);
    void Remove(const engine::Object* element);
    void Update(const engine::Object* element, float progress);
    // Drops elements that are gone; true when it dropped any.
    bool DropDeparted();
    void Recompute();

    std::vector<Element> loadingElements;  // in registration order
    float currentProgress = 1.0f;
};

}  // namespace lexiburst
