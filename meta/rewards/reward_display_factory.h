#pragma once

#include <map>
#include <utility>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/scene_manager.h"
#include "meta/rewards/reward_data_model.h"

namespace lexiburst {

// The view template of each reward kind. A template builds an object that
// carries a RewardDisplayCtrl.
class RewardDisplayFactory {
public:
    template <typename Reward>
    void Register(engine::Prefab view) {
        _views.insert_or_assign(std::type_index(typeid(Reward)), std::move(view));
    }

    // The template for the reward's own kind, or none.
    const engine::Prefab* Get(const RewardDataModel& reward) const {
        const auto it = _views.find(std::type_index(typeid(reward)));
        return it == _views.end() ? nullptr : &it->second;
    }

private:
    std::map<std::type_index, engine::Prefab> _views;
};

}  // namespace lexiburst
