/*
 * Turns a player's use of a popup element into what follows from it: a trigger, a remembered
 * position or an event. Each interactivity gets the element's name and type through Interact and
 * holds its collaborators as shared pointers, so it stays usable however long the popup lives. The
 * sequential pair splits one purchase in two, with one class for the trigger and its own running
 * positions and the other for the tracker. The fabric makes an interactivity for one creative
 * model at a time.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/triggers_facade.h"
#include "sdk/liveops/popup/layout_interactivity.h"

namespace bfn::liveops {

// A declaration is enough here, because a shared_ptr to an incomplete type can be held, moved and
// destroyed; its deleter was fixed at creation. Code that calls the tracker needs the full
// definition.
class ISequentialOffersCurrentPositionsTrackerV2;

// A purchase from an offer group: the sequential "creative_action" with the
// bought position, unless the offer is free. The element's own positions
// start from the layout and move on with every purchase.
class SequentialOffersLayoutInteractivity final : public ILayoutInteractivity {
public:
    SequentialOffersLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
                                        std::shared_ptr<ILogger<>> logger);
    void Interact(const std::string& name, ElementTypeManifest type) override;
    // Hands out the live map, not a copy: the reference ends with this object, and a caller that
    // wants the positions as they stood before a purchase has to copy them first.
    const std::map<std::string, std::uint32_t>& SequentialOffersCurrentPositionsDictionary() const { return sequentialOffersCurrentPositions; }

private:
    // Has no default value, so the constructor must set it.
    std::int32_t creativeId;
    std::shared_ptr<ITriggersFacade> triggersFacade;
    // operator[] would insert position 0 for an unknown name, so a mere lookup should use find.
    std::map<std::string, std::uint32_t> sequentialOffersCurrentPositions;
    std::shared_ptr<CreativeModel> creativeModel;
    std::shared_ptr<ILogger<>> logger;
};

// Remembers the purchase for the creative instance, free offers included.
class SequentialOffersCurrentPositionCachingLayoutInteractivity final : public ILayoutInteractivity {
public:
    SequentialOffersCurrentPositionCachingLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                                              std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker)
        : creativeModel(std::move(creativeModel)), sequentialOffersCurrentPositionsTracker(std::move(tracker)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    std::shared_ptr<CreativeModel> creativeModel;
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTracker;
};

// "piggy_opt_in", once per element of a shown bank.
class PiggyOptInLayoutInteractivity final : public ILayoutInteractivity {
public:
    // The creative model comes last here but first in the other interactivities; the three pointer
    // types differ, so swapped arguments do not compile.
    PiggyOptInLayoutInteractivity(std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILogger<>> logger,
                                  std::shared_ptr<CreativeModel> creativeModel)
        : triggersFacade(std::move(triggersFacade)), logger(std::move(logger)), creativeModel(std::move(creativeModel)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<CreativeModel> creativeModel;
    // Starts empty in every new object, so the once-per-element rule reaches no further than this
    // object's lifetime.
    std::vector<std::string> sentTriggerLayoutComponentInternalName;
};

// "piggy_break_success" once the bank's break offer is bought.
class PiggyBreakSuccessTriggerLayoutInteractivity final : public ILayoutInteractivity {
public:
    PiggyBreakSuccessTriggerLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
                                                std::shared_ptr<ILogger<>> logger)
        : creativeModel(std::move(creativeModel)), triggersFacade(std::move(triggersFacade)), logger(std::move(logger)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    std::shared_ptr<CreativeModel> creativeModel;
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<ILogger<>> logger;
};

// Tells of a bought offer container, and of nothing else.
class OfferBoughtLayoutInteractivity final : public ILayoutInteractivity {
public:
    void Interact(const std::string&, ElementTypeManifest type) override {
        // PiggyOfferContainer is a type of its own and raises nothing here. Handlers receive this
        // object but not the element's name, so they learn that an offer was bought, not which
        // one.
        if (type == ElementTypeManifest::OfferContainer) OnOfferBought.Raise(*this);
    }
    engine::Event<OfferBoughtLayoutInteractivity&> OnOfferBought;
};

// The piggy bank's creatives: opting in and breaking, nothing else.
class PiggyBankLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    // Both services are kept for later calls, as only the creative model arrives with
    // CreateLayoutInteractivity.
    PiggyBankLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<ILoggerFactory> loggerFactory)
        : triggersFacade(std::move(triggersFacade)), loggerFactory(std::move(loggerFactory)) {}
    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel) override;

private:
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<ILoggerFactory> loggerFactory;
};

}  // namespace bfn::liveops
