#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "presentation/indicators/base_indicator_ctrl.h"
#include "presentation/indicators/indicator_queue_ctrl.h"

namespace lexiburst::test {

// Records carrying a label, shown by one of the two test indicators.
struct LabelledSpawnDto : BaseIndicatorSpawnDto {
    LabelledSpawnDto(std::type_index type, std::string label) : BaseIndicatorSpawnDto(type), Label(std::move(label)) {}
    std::string Label;
};

// Writes the label of each record it is spawned with to a shared list.
class RecordingIndicatorCtrl : public BaseIndicatorCtrl {
public:
    static inline std::vector<std::string>* spawned = nullptr;
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) override {
        if (const auto* labelled = dynamic_cast<const LabelledSpawnDto*>(spawnData.get()); labelled && spawned)
            spawned->push_back(labelled->Label);
    }
};

class OtherRecordingIndicatorCtrl : public RecordingIndicatorCtrl {};

template <typename TIndicator>
std::shared_ptr<BaseIndicatorSpawnDto> Record(std::string label) {
    return std::make_shared<LabelledSpawnDto>(typeid(TIndicator), std::move(label));
}

template <typename TIndicator>
engine::Prefab IndicatorTemplate(std::string name) {
    return {std::move(name), [](engine::SceneObject& object) { object.AddComponent<TIndicator>(); }, true};
}

// A queue with one pool per template, built inactive so the configs are in
// place when it wakes.
inline IndicatorQueueCtrl* MakeQueue(std::vector<engine::Prefab> templates, float spawnDelay) {
    auto* object = engine::SceneObject::Create("IndicatorQueue");
    object->SetActive(false);
    auto* queue = object->AddComponent<IndicatorQueueCtrl>();
    queue->spawnDelay = spawnDelay;
    for (auto& prefab : templates) {
        auto config = std::make_shared<IndicatorQueueCtrl::IndicatorPoolConfig>();
        config->template_ = std::move(prefab);
        config->container = object;
        queue->poolConfigs.push_back(std::move(config));
    }
    object->SetActive(true);
    return queue;
}

}  // namespace lexiburst::test
