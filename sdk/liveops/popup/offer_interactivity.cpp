/*
 * Turns interactions with popup elements into creative triggers. Each class answers one element
 * type and ignores the rest, so several can receive the same interaction. Sequential offers keep a
 * running position per group name, and piggy bank opt-ins keep the names already reported; both
 * live in the object and last as long as it does. The fabric at the end bundles the two piggy bank
 * classes into one composite.
 */
#include "sdk/liveops/popup/offer_interactivity.h"

#include <algorithm>

#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/creatives/creative_triggers.h"
#include "sdk/liveops/creatives/sequential_offers.h"

namespace bfn::liveops {

// Members are initialised in declaration order, so creativeId must be declared before
// creativeModel, which moves the model away. The body records each group's starting position under
// its internal name; without a layout the map stays empty and Interact logs an error.
SequentialOffersLayoutInteractivity::SequentialOffersLayoutInteractivity(std::shared_ptr<CreativeModel> model,
                                                                         std::shared_ptr<ITriggersFacade> triggers,
                                                                         std::shared_ptr<ILogger<>> log)
    : creativeId(model->Id), triggersFacade(std::move(triggers)), creativeModel(std::move(model)), logger(std::move(log)) {
    if (!creativeModel->Layout) return;
    for (const auto& entry : *creativeModel->Layout)
        if (const auto* group = dynamic_cast<const ElementLayout<SequentialOffersLayoutValue>*>(entry.get()))
            sequentialOffersCurrentPositions[group->InternalName()] = group->Value()->CurrentOfferPosition;
}

void SequentialOffersLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest type) {
    if (type != ElementTypeManifest::SequentialOffers) return;
    const auto found = sequentialOffersCurrentPositions.find(name);
    if (found == sequentialOffersCurrentPositions.end()) {
        if (const ILogHandler* error = logger->Error())
            error->Log("No sequential offers current position found for layout component internal name: " + name);
        return;
    }
    const std::uint32_t position = found->second;
    // The position advances before the offers are checked, so a free offer or an empty group still
    // uses up a step.
    found->second = position + 1;
    const std::vector<std::shared_ptr<OfferContainerLayoutValue>>* offers = nullptr;
    if (creativeModel->Layout)
        for (const auto& entry : *creativeModel->Layout)
            if (const auto* group = dynamic_cast<const ElementLayout<SequentialOffersLayoutValue>*>(entry.get());
                group && group->InternalName() == name) {
                offers = &group->Value()->Offers;
                break;
            }
    // A group without offers has nothing to buy from either: no index to
    // report, and no division by zero.
    if (!offers || offers->empty()) {
        if (const ILogHandler* error = logger->Error()) error->Log("No sequential offers found for layout component internal name: " + name);
        return;
    }
    const auto count = static_cast<std::int32_t>(offers->size());
    const auto signedPosition = static_cast<std::int32_t>(position);
    // The position counts on through repeated rounds. With three offers, position 7 gives index 1
    // and round 7 / 3 + 1 = 3. Above the signed 32-bit range the position turns negative and so
    // may the remainder; adding count brings the list lookup back into range.
    const std::int32_t index = signedPosition % count;
    const auto& offer = (*offers)[static_cast<std::size_t>(index < 0 ? index + count : index)];
    // Free offers send no trigger. An empty offer pointer does not count as free, so it goes on to
    // the trigger.
    if (offer && offer->PriceType == PriceType::Free) return;
    triggersFacade->SendTrigger(SequentialOfferCreativeActionTrigger(creativeId, name, position, index, signedPosition / count + 1));
}

void SequentialOffersCurrentPositionCachingLayoutInteractivity::Interact(const std::string&, ElementTypeManifest type) {
    // Without a tracker there is nothing to update. The position is tracked by the creative's
    // instance, and the element name is not used.
    if (type != ElementTypeManifest::SequentialOffers || !sequentialOffersCurrentPositionsTracker) return;
    sequentialOffersCurrentPositionsTracker->IncrementPosition(creativeModel->InstanceId);
}

void PiggyOptInLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest type) {
    if (type != ElementTypeManifest::PiggyBankContainer) return;
    const ILogHandler* info = logger->Info();
    // Reports an opt-in once per element name for the life of this object; a repeat is just
    // logged.
    if (std::find(sentTriggerLayoutComponentInternalName.begin(), sentTriggerLayoutComponentInternalName.end(), name) !=
        sentTriggerLayoutComponentInternalName.end()) {
        if (info) info->Log("Ignore Piggy Bank (" + name + ") opt_in twice interacted.");
        return;
    }
    // Recorded before the trigger goes out, so a repeated interaction raised while it is being
    // sent is already ignored.
    sentTriggerLayoutComponentInternalName.push_back(name);
    if (info) info->Log("Piggy Bank (" + name + ") opt_in interacted.");
    triggersFacade->SendTrigger(PiggyOptInTrigger(creativeModel->Id));
}

// Keeps no record of names, unlike the opt-in class, so each interaction with a piggy offer
// container sends a trigger.
void PiggyBreakSuccessTriggerLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest type) {
    if (type != ElementTypeManifest::PiggyOfferContainer) return;
    triggersFacade->SendTrigger(PiggyBreakSuccessTrigger(creativeModel->Id));
    if (const ILogHandler* info = logger->Info()) info->Log("Piggy bank " + name + " break success interacted.");
}

// Both members share one logger, model and trigger facade. They answer different element types, so
// one interaction leads to at most one trigger from this pair. Their constructors take these
// arguments in different orders.
std::shared_ptr<ILayoutInteractivity> PiggyBankLayoutInteractivityFabric::CreateLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel) {
    const auto logger = LiveOpsLoggerFactoryExtensions::GetPiggyBankLayoutLogger(*loggerFactory);
    std::vector<std::shared_ptr<ILayoutInteractivity>> members;
    members.push_back(std::make_shared<PiggyOptInLayoutInteractivity>(triggersFacade, logger, creativeModel));
    members.push_back(std::make_shared<PiggyBreakSuccessTriggerLayoutInteractivity>(creativeModel, triggersFacade, logger));
    return std::make_shared<LayoutInteractivityComposite>(std::move(members));
}

}  // namespace bfn::liveops
