#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"

namespace bfn::liveops {

// Defined with the creatives that sell them.
struct ShopOffer;
class LiveOpsStoreProductMetadata;

// The host's side of creative popups: ads, purchases, store prices and texts.
class ILiveOpsProcessDelegate {
public:
    virtual ~ILiveOpsProcessDelegate() = default;
    virtual bool HasCachedRewardedVideo() const = 0;
    // True once the host completed the purchase.
    virtual engine::Task<bool> MakePurchase(std::shared_ptr<ShopOffer> offer) = 0;
    // None when the store knows no such product.
    virtual std::shared_ptr<LiveOpsStoreProductMetadata> GetStoreProductMetadata(const std::string& storeProductId) = 0;
    virtual std::string GetTranslation(const std::string& key) = 0;
};

// Stands in when the host gives no delegate: no ad is ready, no purchase
// completes and no product is known.
class NullLiveOpsProcessDelegate final : public ILiveOpsProcessDelegate {
public:
    bool HasCachedRewardedVideo() const override { return false; }
    engine::Task<bool> MakePurchase(std::shared_ptr<ShopOffer>) override { return engine::Task<bool>::FromResult(false); }
    std::shared_ptr<LiveOpsStoreProductMetadata> GetStoreProductMetadata(const std::string&) override { return nullptr; }
    std::string GetTranslation(const std::string& key) override { return key; }
};

// Texts come from the app's own localisation, whatever the host would say;
// everything else is the host's.
class LiveOpsLocalizationProxyProcessDelegate final : public ILiveOpsProcessDelegate {
public:
    // A null delegate stands for the null one.
    explicit LiveOpsLocalizationProxyProcessDelegate(std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate);

    bool HasCachedRewardedVideo() const override { return _delegate->HasCachedRewardedVideo(); }
    engine::Task<bool> MakePurchase(std::shared_ptr<ShopOffer> offer) override { return _delegate->MakePurchase(std::move(offer)); }
    std::shared_ptr<LiveOpsStoreProductMetadata> GetStoreProductMetadata(const std::string& storeProductId) override {
        return _delegate->GetStoreProductMetadata(storeProductId);
    }
    std::string GetTranslation(const std::string& key) override;

private:
    std::shared_ptr<ILiveOpsProcessDelegate> _delegate;
};

}  // namespace bfn::liveops
