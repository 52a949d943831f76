#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "sdk/liveops/popup/offer_elements.h"
#include "sdk/liveops/popup/offer_interactivity.h"

namespace bfn::liveops {

class BaseSequentialOfferComponent;

// Lays out the offers of a group from its position on.
class BaseSequentialOffersDisplay : public engine::Behaviour {
public:
    const std::shared_ptr<OfferBoughtLayoutInteractivity>& LayoutInteractivity() const { return layoutInteractivity; }
    const std::shared_ptr<ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const { return liveOpsProcessDelegate; }
    const std::shared_ptr<ITime>& Time() const { return time; }
    const std::vector<std::shared_ptr<OfferContainerLayoutValue>>& Offers() const { return offers; }
    std::int32_t CurrentPosition() const { return currentPosition; }
    const std::shared_ptr<ILoggerFactory>& LoggerFactory() const { return loggerFactory; }

    void Populate(std::vector<std::shared_ptr<OfferContainerLayoutValue>> offers, std::int32_t currentPosition,
                  std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                  std::shared_ptr<ILoggerFactory> loggerFactory);
    void PopulateOffer(BaseSequentialOfferComponent& sequentialOfferComponent, const std::shared_ptr<OfferContainerLayoutValue>& offer);
    virtual void HandleOffers() = 0;

private:
    std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
    std::shared_ptr<ITime> time;
    std::vector<std::shared_ptr<OfferContainerLayoutValue>> offers;
    std::int32_t currentPosition = 0;
    std::shared_ptr<ILoggerFactory> loggerFactory;
};

// One offer of a group, shown through an ordinary offer container whose
// purchases it reports to the display instead of the creative.
class BaseSequentialOfferComponent : public engine::Behaviour {
public:
    engine::Ref<LiveOpsOfferContainerPopupComponent> liveOpsOfferContainerPopupComponent;
    LiveOpsOfferContainerPopupComponent* GetLiveOpsOfferContainerPopupComponent() const { return liveOpsOfferContainerPopupComponent.Get(); }

    const std::shared_ptr<OfferContainerLayoutValue>& Offer() const { return offer; }
    void Populate(const std::shared_ptr<OfferContainerLayoutValue>& offer, std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                  std::shared_ptr<ILoggerFactory> loggerFactory);

    engine::Event<BaseSequentialOfferComponent&> OnOfferBought;

    virtual void EnableOffer() = 0;
    virtual void DisableOffer() = 0;

private:
    void OfferBought();

    std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity;
    std::shared_ptr<OfferBoughtLayoutInteractivity> offerInteractivity;
    engine::Subscription offerSubscription;
    std::shared_ptr<OfferContainerLayoutValue> offer;
};

// The offer group element: a purchase in its display is reported as a
// purchase from the group.
class SequentialOffersComponent final : public BaseLiveOpsPopupElementComponent<SequentialOffersManifest, SequentialOffersLayoutValue> {
public:
    engine::Ref<BaseSequentialOffersDisplay> sequentialOffersDisplay;
    BaseSequentialOffersDisplay* SequentialOffersDisplay() const { return sequentialOffersDisplay.Get(); }
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::SequentialOffers; }
    static const engine::JsonFieldTable<SequentialOffersComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<SequentialOffersLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                          std::shared_ptr<ILoggerFactory> loggerFactory) override;

private:
    std::shared_ptr<OfferBoughtLayoutInteractivity> offerBought;
    engine::Subscription offerBoughtSubscription;
};

// Our templates' offer of a group: shown while enabled, its object hidden
// otherwise.
class SequentialOfferComponent final : public BaseSequentialOfferComponent {
public:
    void EnableOffer() override;
    void DisableOffer() override;
};

// Our templates' display: one offer at a time, the one at the group's
// position, then the next one after each purchase (round the list).
class CurrentSequentialOffersDisplay final : public BaseSequentialOffersDisplay {
public:
    engine::Ref<BaseSequentialOfferComponent> offerComponent;
    void HandleOffers() override;
    // The offer shown now, counted from the group's position.
    std::int32_t ShownPosition() const { return shownPosition; }

private:
    void ShowAt(std::int32_t position);

    std::int32_t shownPosition = 0;
    engine::Subscription boughtSubscription;
};

}  // namespace bfn::liveops
