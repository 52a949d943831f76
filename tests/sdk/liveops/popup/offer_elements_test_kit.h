/*
 * Gives offer tests a host they control and helpers that build labelled parts and read offers from
 * JSON. A purchase stays pending until the test answers it, and answers go out in the order the
 * purchases were made.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/live_ops_process_delegate.h"
#include "sdk/liveops/modules/shop/shop_records.h"
#include "sdk/liveops/popup/element_layout.h"

namespace liveops_test {

// The host's side of offers: the store's products, purchases answered by
// the test, and whether a rewarded video is ready.
class ShopDelegate final : public bfn::liveops::ILiveOpsProcessDelegate {
public:
    bool HasCachedRewardedVideo() const override { return rewardedVideo; }
    engine::Task<bool> MakePurchase(std::shared_ptr<bfn::liveops::ShopOffer> offer) override {
        // The offer and its answer are added together, so purchases[i] is settled by answers[i].
        purchases.push_back(std::move(offer));
        answers.emplace_back();
        return answers.back().GetTask();
    }
    std::shared_ptr<bfn::liveops::LiveOpsStoreProductMetadata> GetStoreProductMetadata(const std::string& id) override {
        const auto found = products.find(id);
        // Null for an id that was never made known, which lets a test show prices without store
        // data.
        return found == products.end() ? nullptr : found->second;
    }
    std::string GetTranslation(const std::string& key) override { return key; }

    void Know(const std::string& id, const std::string& text, engine::Decimal price, const std::string& iso) {
        products[id] = std::make_shared<bfn::liveops::LiveOpsStoreProductMetadata>(text, price, iso);
    }
    // Answers the oldest purchase not yet answered.
    void Answer(bool bought) { answers[answered++].SetResult(bought); }

    bool rewardedVideo = false;
    std::map<std::string, std::shared_ptr<bfn::liveops::LiveOpsStoreProductMetadata>> products;
    std::vector<std::shared_ptr<bfn::liveops::ShopOffer>> purchases;
    std::vector<engine::TaskCompletionSource<bool>> answers;
    // Index of the next answer to give. It has to be below answers.size() when Answer is called,
    // so a purchase must be waiting.
    std::size_t answered = 0;
};

// A child object with a label and the given part wired to it by `wire`.
template <typename T, typename Wire>
T* AddLabelled(engine::SceneObject& parent, const std::string& name, Wire wire) {
    engine::SceneObject* object = engine::SceneObject::Create(name, &parent);
    auto* label = object->AddComponent<engine::Text>();
    // A recognisable starting text: a label that still reads "template price" was never written.
    label->SetText("template " + name);
    T* part = object->AddComponent<T>();
    wire(*part, label);
    return part;
}

template <typename T>
std::shared_ptr<T> ReadOffer(const engine::Json& json) {
    // The object is created as T and filled in place, so the caller keeps the full type and not
    // just the offer part of it.
    auto offer = std::make_shared<T>();
    bfn::liveops::ReadShopOffer(json, *offer);
    return offer;
}

inline bool Shown(const engine::Behaviour& part) { return part.sceneObject()->activeSelf(); }

}  // namespace liveops_test
