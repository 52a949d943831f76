/*
 * Turns a press on a popup element into its effects: a link handed to the host, a trigger sent, an
 * offer position moved on. The fabric builds one composite per creative, and a press runs through
 * its parts in the order they were pushed, so that order is the order of the effects.
 */
#include "sdk/liveops/popup/layout_interactivity.h"

#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/creatives/creative_triggers.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "sdk/liveops/popup/offer_interactivity.h"

namespace bfn::liveops {

void CreativeTriggerInteractivity::Interact(const std::string& name, ElementTypeManifest) {
    triggersFacade->SendTrigger(CreativeActionTrigger(offerId, name));
}

void AppLinkLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest type) {
    // The composite holds this part without a proxy, so it sees presses of every type and has to
    // filter here.
    if (type != ElementTypeManifest::AppLinkButton) return;
    if (!appLinks) {
        // The map is created before the layout is looked at, so a creative without a layout gets
        // an empty map and is not scanned again.
        appLinks.emplace();
        if (creativeModel->Layout)
            for (const auto& entry : *creativeModel->Layout)
                if (const auto* link = dynamic_cast<const ElementLayout<AppLinkButtonLayoutValue>*>(entry.get()))
                    (*appLinks)[link->InternalName()] = link->Value()->AppLink;  // a later entry of the name wins
    }
    const auto found = appLinks->find(name);
    if (found == appLinks->end()) {
        if (const ILogHandler* error = logger->Error())
            error->Log("Error searching app_link into creative for the ap_link button " + name);
        // Only this part gives up; the composite goes on, so the press is still reported as a
        // trigger.
        return;
    }
    appLinkInvoker->Invoke(found->second);
}

std::shared_ptr<ILayoutInteractivity> LiveOpsLayoutInteractivityFabric::CreateLayoutInteractivity(
    std::shared_ptr<CreativeModel> creativeModel) {
    // Shared by three proxies below whose types differ, so one press sends at most one trigger
    // through it.
    const auto trigger = std::make_shared<CreativeTriggerInteractivity>(triggersFacade, creativeModel->Id);
    std::vector<std::shared_ptr<ILayoutInteractivity>> members;
    members.push_back(std::make_shared<AppLinkLayoutInteractivity>(
        creativeModel, LiveOpsLoggerFactoryExtensions::GetAppLinkLogger(*loggerFactory), appLinkInvoker));
    members.push_back(std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::OfferContainer, trigger));
    members.push_back(std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::AppLinkButton, trigger));
    members.push_back(std::make_shared<ElementTypeManifestInteractivityProxy>(ElementTypeManifest::CreativeClose, trigger));
    members.push_back(std::make_shared<ElementTypeManifestInteractivityProxy>(
        ElementTypeManifest::SequentialOffers,
        std::make_shared<SequentialOffersLayoutInteractivity>(
            creativeModel, triggersFacade, LiveOpsLoggerFactoryExtensions::GetSequentialOffersLogger(*loggerFactory))));
    // Has no proxy, so it is called for every press, and comes last so that the sequential offers
    // part has already run.
    members.push_back(
        std::make_shared<SequentialOffersCurrentPositionCachingLayoutInteractivity>(creativeModel, sequentialOffersCurrentPositionsTrackerV2));
    return std::make_shared<LayoutInteractivityComposite>(std::move(members));
}

void LayoutInteractivityFabricInstaller::Install(IServiceLocator& serviceLocator) {
    // The services are looked up while this runs, not when a popup is created, and the fabric
    // keeps what it got.
    serviceLocator.RegisterService<ILayoutInteractivityFabric>(std::make_shared<LiveOpsLayoutInteractivityFabric>(
        serviceLocator.GetService<ITriggersFacade>(), serviceLocator.GetService<ILoggerFactory>(),
        serviceLocator.GetService<IAppLinkInvoker>(), serviceLocator.GetService<ISequentialOffersCurrentPositionsTrackerV2>()));
}

}  // namespace bfn::liveops
