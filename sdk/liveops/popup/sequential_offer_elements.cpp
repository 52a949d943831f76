/*
 * Runs a group of offers inside a popup, showing one at a time. The group element hands its
 * offers, position and a shared interactivity to the display, which binds them to an offer
 * component one by one. A purchase travels back the other way: from the offer's container to its
 * component, then to the display, which moves on, and last to the group's interactivity, whose
 * event makes the element report it.
 */
#include "sdk/liveops/popup/sequential_offer_elements.h"

#include "engine/scene/scene_object.h"

namespace bfn::liveops {

void BaseSequentialOffersDisplay::Populate(std::vector<std::shared_ptr<OfferContainerLayoutValue>> groupOffers, std::int32_t position,
                                           std::shared_ptr<OfferBoughtLayoutInteractivity> interactivity,
                                           std::shared_ptr<ILiveOpsProcessDelegate> processDelegate, std::shared_ptr<ITime> clock,
                                           std::shared_ptr<ILoggerFactory> factory) {
    // Only stores the data; nothing is shown until HandleOffers runs, so this must come first.
    offers = std::move(groupOffers);
    currentPosition = position;
    layoutInteractivity = std::move(interactivity);
    liveOpsProcessDelegate = std::move(processDelegate);
    time = std::move(clock);
    loggerFactory = std::move(factory);
}

void BaseSequentialOffersDisplay::PopulateOffer(BaseSequentialOfferComponent& sequentialOfferComponent,
                                                const std::shared_ptr<OfferContainerLayoutValue>& offer) {
    // Passes copies of the stored pointers, so the same services can serve every later offer. It
    // relies on Populate having set them.
    sequentialOfferComponent.Populate(offer, layoutInteractivity, liveOpsProcessDelegate, time, loggerFactory);
}

void BaseSequentialOfferComponent::Populate(const std::shared_ptr<OfferContainerLayoutValue>& boundOffer,
                                            std::shared_ptr<OfferBoughtLayoutInteractivity> displayInteractivity,
                                            std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                                            std::shared_ptr<ILoggerFactory> loggerFactory) {
    layoutInteractivity = std::move(displayInteractivity);
    // Each binding gets a new interactivity of its own, so the container reports to this component
    // and not directly to the group.
    offerInteractivity = std::make_shared<OfferBoughtLayoutInteractivity>();
    offerSubscription = offerInteractivity->OnOfferBought.Add([this](OfferBoughtLayoutInteractivity&) { OfferBought(); });
    offer = boundOffer;
    const auto entry = std::make_shared<ElementLayout<OfferContainerLayoutValue>>("", "", offer);
    if (LiveOpsOfferContainerPopupComponent* container = liveOpsOfferContainerPopupComponent.Get())
        container->Populate(entry, offerInteractivity, std::move(liveOpsProcessDelegate), std::move(time), std::move(loggerFactory));
}

// Listeners run before the group hears of the purchase. In CurrentSequentialOffersDisplay the
// listener calls ShowAt, which populates this same component again and replaces both interactivity
// members, so the group is told through the local copy taken beforehand.
void BaseSequentialOfferComponent::OfferBought() {
    // The display may bind this component to its next offer while it hears
    // of the purchase: what runs now stays alive to the end.
    const auto display = layoutInteractivity;
    const auto own = offerInteractivity;
    OnOfferBought.Raise(*this);
    if (display) display->Interact("", ElementTypeManifest::OfferContainer);
}

void SequentialOffersComponent::PopulateInternal(const std::shared_ptr<SequentialOffersLayoutValue>& value,
                                                 std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                                                 std::shared_ptr<ILoggerFactory> loggerFactory) {
    offerBought = std::make_shared<OfferBoughtLayoutInteractivity>();
    // Subscribed before the display gets the interactivity, so no purchase can come in unheard.
    offerBoughtSubscription = offerBought->OnOfferBought.Add([this](OfferBoughtLayoutInteractivity&) { Interact(); });
    BaseSequentialOffersDisplay* display = sequentialOffersDisplay.Get();
    if (!display) return;
    display->Populate(value->Offers, static_cast<std::int32_t>(value->CurrentOfferPosition), offerBought, std::move(liveOpsProcessDelegate),
                      std::move(time), std::move(loggerFactory));
    // Must follow Populate, since the display reads its offers and starting position from there.
    display->HandleOffers();
}

void SequentialOfferComponent::EnableOffer() {
    if (engine::SceneObject* object = sceneObject()) object->SetActive(true);
}

void SequentialOfferComponent::DisableOffer() {
    if (engine::SceneObject* object = sceneObject()) object->SetActive(false);
}

void CurrentSequentialOffersDisplay::HandleOffers() {
    BaseSequentialOfferComponent* component = offerComponent.Get();
    if (!component) return;
    // The position is read when the purchase happens, not when subscribing, so each purchase
    // advances from the offer then shown.
    boughtSubscription = component->OnOfferBought.Add([this](BaseSequentialOfferComponent&) { ShowAt(shownPosition + 1); });
    ShowAt(CurrentPosition());
}

void CurrentSequentialOffersDisplay::ShowAt(std::int32_t position) {
    // Stored without wrapping; only the index below wraps. With three offers and a start at 2, a
    // purchase stores 3 and shows index 0.
    shownPosition = position;
    BaseSequentialOfferComponent* component = offerComponent.Get();
    if (!component) return;
    // An empty group hides the component, and returning here also keeps the modulo below from
    // dividing by zero.
    if (Offers().empty()) {
        component->DisableOffer();
        return;
    }
    const auto count = static_cast<std::int32_t>(Offers().size());
    // Adding the count keeps negative positions in range, as % keeps the sign in C++: with three
    // offers, -1 gives -1, then 2, and 4 gives 1.
    const std::int32_t index = ((position % count) + count) % count;
    PopulateOffer(*component, Offers()[static_cast<std::size_t>(index)]);
    // Enabled after binding, so a hidden object appears with its new offer already filled in.
    component->EnableOffer();
}

}  // namespace bfn::liveops
