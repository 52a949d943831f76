/*
 * Defines how a press travels from a popup element to the parts that act on it. The caller holds a
 * single ILayoutInteractivity; behind it a composite fans each call out to its members, some of
 * them behind a proxy that lets one element type through. Shared pointers join the parts, so one
 * trigger sender can sit behind several proxies. The fabric makes a new set of parts per creative,
 * while the services it was given are shared by all the sets.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/app_link_invoker.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/triggers_facade.h"
#include "sdk/liveops/popup/element_layout.h"

namespace bfn::liveops {

// Forward declarations are enough, since this header only holds and passes shared pointers to
// these two types.
struct CreativeModel;
class ISequentialOffersCurrentPositionsTrackerV2;

// What a press on a popup element does, by the element's name and type.
class ILayoutInteractivity {
public:
    virtual ~ILayoutInteractivity() = default;
    // For an element the name is that of its layout entry; behaviour parts pass an empty one, so
    // implementations must accept that.
    virtual void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) = 0;
};

class ILayoutInteractivityFabric {
public:
    virtual ~ILayoutInteractivityFabric() = default;
    virtual std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel) = 0;
};

// Every call goes to each member, in order.
class LayoutInteractivityComposite final : public ILayoutInteractivity {
public:
    explicit LayoutInteractivityComposite(std::vector<std::shared_ptr<ILayoutInteractivity>> layoutInteractivities)
        : layoutInteractivities(std::move(layoutInteractivities)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override {
        // The members run one after another within the caller's call; an exception from one keeps
        // the later ones from being called.
        for (const auto& member : layoutInteractivities) member->Interact(name, type);
    }

private:
    std::vector<std::shared_ptr<ILayoutInteractivity>> layoutInteractivities;
};

// Passes on the calls of one element type only.
class ElementTypeManifestInteractivityProxy final : public ILayoutInteractivity {
public:
    ElementTypeManifestInteractivityProxy(ElementTypeManifest typeManifest, std::shared_ptr<ILayoutInteractivity> layoutInteractivity)
        : typeManifest(typeManifest), layoutInteractivity(std::move(layoutInteractivity)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override {
        // With CreativeClose as typeManifest, a CreativeClose press goes through and an
        // AppLinkButton press is dropped without a log.
        if (type == typeManifest) layoutInteractivity->Interact(name, type);
    }

private:
    ElementTypeManifest typeManifest;
    std::shared_ptr<ILayoutInteractivity> layoutInteractivity;
};

// Reports the press to the server as "creative_action".
class CreativeTriggerInteractivity final : public ILayoutInteractivity {
public:
    CreativeTriggerInteractivity(std::shared_ptr<ITriggersFacade> triggersFacade, std::int32_t offerId)
        : triggersFacade(std::move(triggersFacade)), offerId(offerId) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    std::shared_ptr<ITriggersFacade> triggersFacade;
    // Filled by the fabric with the creative's Id.
    std::int32_t offerId;
};

// Hands an app link button's link to the host.
class AppLinkLayoutInteractivity final : public ILayoutInteractivity {
public:
    AppLinkLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ILogger<>> logger,
                               std::shared_ptr<IAppLinkInvoker> appLinkInvoker)
        : creativeModel(std::move(creativeModel)), logger(std::move(logger)), appLinkInvoker(std::move(appLinkInvoker)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    // The layout is read at the first app link press, not at construction, so the model has to be
    // kept.
    std::shared_ptr<CreativeModel> creativeModel;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<IAppLinkInvoker> appLinkInvoker;
    // Unset means not scanned yet, while an empty map means scanned without finding a link.
    // Changes to the layout after the scan are not picked up.
    std::optional<std::map<std::string, std::string>> appLinks;  // built on first use
};

// The regular creatives' interactivity: app links, then "creative_action"
// for offers, app links and close elements, then purchases from offer
// groups (their trigger, then the stored position moved on).
class LiveOpsLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    // The parameters share the members' names; inside the parentheses of an initialiser the name
    // means the parameter, so each move takes from the argument.
    LiveOpsLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILoggerFactory> loggerFactory,
                                     std::shared_ptr<IAppLinkInvoker> appLinkInvoker,
                                     std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTrackerV2)
        : triggersFacade(std::move(triggersFacade)),
          loggerFactory(std::move(loggerFactory)),
          appLinkInvoker(std::move(appLinkInvoker)),
          sequentialOffersCurrentPositionsTrackerV2(std::move(sequentialOffersCurrentPositionsTrackerV2)) {}
    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel) override;

private:
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<IAppLinkInvoker> appLinkInvoker;
    // One tracker serves the interactivity of every creative this fabric is asked for.
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTrackerV2;
};

class LayoutInteractivityFabricInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
