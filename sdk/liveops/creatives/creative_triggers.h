/*
 * Defines the triggers sent for creatives and piggy banks. Each class fixes its key and fills the
 * argument map in its constructor, so a trigger is complete once built. The keys and argument
 * names are plain strings that receivers match on, so changing one changes what is sent, not just
 * a name in the code.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/liveops/core/triggers.h"

namespace bfn::liveops {

// The triggers creatives send; every argument keeps its number type.
class CreativesReceivedTrigger final : public BaseTrigger {
public:
    static constexpr const char* TriggerKey = "creative_received";
    static constexpr const char* CreativeIdId = "ids";
    // One trigger carries the whole list, so several creatives received together need only one.
    explicit CreativesReceivedTrigger(const std::vector<std::int32_t>& ids) : BaseTrigger(TriggerKey, true) {
        arguments[CreativeIdId] = ids;
    }
};

// Left open for the sequential offer below, which adds to these arguments under the same key.
class CreativeActionTrigger : public BaseTrigger {
public:
    static constexpr const char* CreativeAction = "creative_action";
    static constexpr const char* CreativeId = "id";
    static constexpr const char* LayoutInternalName = "layout_internal_name";
    CreativeActionTrigger(std::int32_t creativeId, const std::string& layoutInternalName) : BaseTrigger(CreativeAction, true) {
        arguments[CreativeId] = creativeId;
        arguments[LayoutInternalName] = layoutInternalName;
    }
};

class SequentialOfferCreativeActionTrigger final : public CreativeActionTrigger {
public:
    static constexpr const char* PurchasedPosition = "position";
    static constexpr const char* PurchasedOfferIndex = "index";
    static constexpr const char* PurchasedIteration = "iteration";
    // The base constructor has already set the key, the id and the layout name, so the trigger
    // ends with five arguments. A receiver of "creative_action" can tell this form by the extra
    // three.
    SequentialOfferCreativeActionTrigger(std::int32_t creativeId, const std::string& layoutInternalName, std::uint32_t position,
                                         std::int32_t index, std::int32_t iteration)
        : CreativeActionTrigger(creativeId, layoutInternalName) {
        // Stored unsigned, while index and iteration are signed; a cast here would change the type
        // receivers see.
        arguments[PurchasedPosition] = position;
        arguments[PurchasedOfferIndex] = index;
        arguments[PurchasedIteration] = iteration;
    }
};

class CreativeDismissedTrigger final : public BaseTrigger {
public:
    static constexpr const char* TriggerKey = "creative_dismissed";
    static constexpr const char* CreativeIdId = "id";
    // A single id under "id", unlike the received trigger, which sends a list under "ids".
    explicit CreativeDismissedTrigger(std::int32_t creativeId) : BaseTrigger(TriggerKey, true) { arguments[CreativeIdId] = creativeId; }
};

class PiggyBreakSuccessTrigger final : public BaseTrigger {
public:
    static constexpr const char* TriggerName = "piggy_break_success";
    static constexpr const char* Id = "id";
    // The id is that of the piggy bank's creative.
    explicit PiggyBreakSuccessTrigger(std::int32_t piggyBankCreativeId) : BaseTrigger(TriggerName, true) {
        arguments[Id] = piggyBankCreativeId;
    }
};

class PiggyOptInTrigger final : public BaseTrigger {
public:
    static constexpr const char* PiggyOptInTriggerName = "piggy_opt_in";
    static constexpr const char* Id = "id";
    explicit PiggyOptInTrigger(std::int32_t piggyBankCreativeId) : BaseTrigger(PiggyOptInTriggerName, true) {
        arguments[Id] = piggyBankCreativeId;
    }
};

}  // namespace bfn::liveops
