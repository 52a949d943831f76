/*
 * Averages the progress of registered objects into one figure that holds the loading screen. The
 * static calls forward to the single manager; an addition, removal or new progress value edits the
 * list and then runs Recompute, which sets currentProgress and raises the event. Objects destroyed
 * meanwhile are noticed only when a later call runs DropDeparted, so even the queries may
 * recompute and raise the event.
 */
#include "foundation/scenes/scene_loading_elements_manager.h"

#include <algorithm>
#include <cmath>

#include "foundation/scenes/scene_management_events.h"

namespace lexiburst {

void SceneLoadingElementsManager::AddLoadingElement(const engine::Object* element) {
    if (auto* manager = Instance()) manager->Add(element);
}

void SceneLoadingElementsManager::RemoveLoadingElement(const engine::Object* element) {
    if (auto* manager = Instance()) manager->Remove(element);
}

void SceneLoadingElementsManager::UpdateLoadingElementProgress(const engine::Object* element, float progress) {
    if (auto* manager = Instance()) manager->Update(element, progress);
}

bool SceneLoadingElementsManager::IsAnyLoading() {
    auto* manager = Instance();
    return manager && manager->IsLoading();
}

bool SceneLoadingElementsManager::IsLoading() {
    if (DropDeparted()) Recompute();
    return !loadingElements.empty() && currentProgress < 1.0f;
}

std::size_t SceneLoadingElementsManager::ElementCount() {
    if (DropDeparted()) Recompute();
    return loadingElements.size();
}

void SceneLoadingElementsManager::Add(const engine::Object* element) {
    if (!element) return;
    // Elements are matched by address, so departed ones go first: a new object could sit at the
    // address of a destroyed one and be taken as already registered.
    DropDeparted();
    const auto it = std::find_if(loadingElements.begin(), loadingElements.end(),
                                 [&](const Element& e) { return e.object == element; });
    if (it != loadingElements.end()) return;
    loadingElements.push_back({element, engine::Ref<const engine::Object>(element), 0.0f});
    Recompute();
}

void SceneLoadingElementsManager::Remove(const engine::Object* element) {
    const bool dropped = DropDeparted();
    const auto it = std::find_if(loadingElements.begin(), loadingElements.end(),
                                 [&](const Element& e) { return e.object == element; });
    if (it == loadingElements.end()) {
        // Nothing to remove, but departed elements may have shifted the mean.
        if (dropped) Recompute();
        return;
    }
    loadingElements.erase(it);
    Recompute();
}

void SceneLoadingElementsManager::Update(const engine::Object* element, float progress) {
    const bool dropped = DropDeparted();
    const auto it = std::find_if(loadingElements.begin(), loadingElements.end(),
                                 [&](const Element& e) { return e.object == element; });
    // NaN counts as no progress rather than poisoning the mean.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // An unchanged value raises no event unless departed elements were dropped.
    if (it == loadingElements.end() || it->progress == clamped) {
        if (dropped) Recompute();
        return;
    }
    it->progress = clamped;
    Recompute();
}

bool SceneLoadingElementsManager::DropDeparted() {
    const auto before = loadingElements.size();
    std::erase_if(loadingElements, [](const Element& e) { return !e.life; });
    return loadingElements.size() != before;
}

void SceneLoadingElementsManager::Recompute() {
    if (loadingElements.empty()) {
        currentProgress = 1.0f;
    } else {
        double sum = 0.0;
        for (const auto& e : loadingElements) sum += e.progress;
        const double mean = sum / static_cast<double>(loadingElements.size());
        // Tolerates rounding in the mean. Elements at 1 and 0.5 give 0.75 and both stay; once the
        // second reaches 1 the mean is 1 and the list is cleared. A finished element thus counts
        // until all are done, and a late update to it finds nothing.
        if (std::fabs(mean - 1.0) < 1e-6) {
            loadingElements.clear();
            currentProgress = 1.0f;
        } else {
            currentProgress = static_cast<float>(mean);
        }
    }
    SceneManagementEvents::SceneLoadingElementsProgress.Raise(currentProgress);
}

}  // namespace lexiburst
