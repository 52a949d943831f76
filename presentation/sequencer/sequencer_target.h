#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// What a step acts upon: a scene object, one of its components, or an
// authored asset (a sound config). Held weakly for objects, so a target
// destroyed later reads as gone.
struct SequencerTarget {
    engine::Ref<engine::Object> object;
    std::shared_ptr<VisualDataModel> asset;

    SequencerTarget() = default;
    SequencerTarget(std::nullptr_t) {}                       // NOLINT: like a pointer
    SequencerTarget(engine::Object* target) : object(target) {}  // NOLINT: like a pointer
    template <typename Asset, typename = std::enable_if_t<std::is_base_of_v<VisualDataModel, Asset>>>
    SequencerTarget(std::shared_ptr<Asset> authored) : asset(std::move(authored)) {}  // NOLINT

    // The object, when it is still there.
    engine::Object* Get() const { return object.Get(); }
    bool IsSet() const { return Get() != nullptr || asset != nullptr; }
};

}  // namespace lexiburst
