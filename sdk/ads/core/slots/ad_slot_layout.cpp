/*
 * Builds a slot's ad units from its configuration entry and keeps them in step with later
 * configurations. Reload fetches the entry through the subclass, rebuilds the units if they no
 * longer match, then pushes the entry's settings into them. The subclasses differ only in which
 * slot list they search and which kind of unit they ask the ad manager for.
 */
#include "sdk/ads/core/slots/ad_slot_layout.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"

namespace bfn {

void CustomAdSlotLayout::Reload() {
    const std::optional<AdSlotLayoutData> data = GetAdSlotLayoutData();
    // Without a configuration or an entry for this slot, the present units stay as they are.
    if (!data) return;
    if (NeedsRebuild(*data)) Rebuild(*data);
    // Needed after a rebuild too: Rebuild creates the floor providers without handing them the
    // entry's floor settings.
    RefreshSettings(*data);
}

bool CustomAdSlotLayout::NeedsRebuild(const AdSlotLayoutData& data) const {
    if (data.AdUnits.size() != units.size()) return true;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const AdUnitData& entry = data.AdUnits[i].AdUnit;
        // The comparison goes by position, so swapping two entries counts as a change. The tag is
        // not compared: a new tag alone keeps the units.
        if (entry.Mediation != units[i]->Mediation() || entry.AdUnitId() != units[i]->AdUnitId()) return true;
    }
    return false;
}

void CustomAdSlotLayout::Rebuild(const AdSlotLayoutData& data) {
    for (const auto& unit : units) unit->Destroy();
    retired = std::move(units);
    units.clear();
    entryOfUnit.clear();
    for (std::size_t i = 0; i < data.AdUnits.size(); ++i) {
        const AdUnitDataExtended& entry = data.AdUnits[i];
        auto settings = std::make_shared<CustomAdUnitSettings>(entry);
        auto unit = GetAdUnit(entry.AdUnit.Mediation, entry.AdUnit.AdUnitId(), entry.AdUnit.Tag, settings);
        if (!unit) continue;
        // The provider gets a bare pointer to the unit that receives it; a shared one could tie
        // the two in an ownership cycle.
        unit->SetCpmFloorProvider(std::make_shared<CustomAdSlotLayoutCpmFloorProvider>(unit.get()));
        units.push_back(std::move(unit));
        // Pushed together with the unit, so both lists stay parallel: if entry 1 of 3 yields no
        // unit, this holds 0 and 2.
        entryOfUnit.push_back(i);
    }
}

void CustomAdSlotLayout::RefreshSettings(const AdSlotLayoutData& data) {
    // Without a rebuild the units stand one to one with the entries.
    if (entryOfUnit.size() != units.size()) {
        entryOfUnit.clear();
        for (std::size_t i = 0; i < units.size(); ++i) entryOfUnit.push_back(i);
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (entryOfUnit[i] >= data.AdUnits.size()) continue;
        const AdUnitDataExtended& entry = data.AdUnits[entryOfUnit[i]];
        // The casts pick out the provider and settings types that Rebuild installs; a unit
        // carrying other types is left untouched.
        if (auto floor = std::dynamic_pointer_cast<CustomAdSlotLayoutCpmFloorProvider>(units[i]->CpmFloorProvider()))
            floor->SetSettings(entry.CpmFloor);
        if (auto settings = std::dynamic_pointer_cast<CustomAdUnitSettings>(units[i]->Settings()))
            settings->SetAdUnitData(entry);
    }
}

namespace {

// Returns a copy, so the caller's entry stays usable after it lets go of the configuration.
std::optional<AdSlotLayoutData> FindSlot(const std::optional<AdSlotsConfig>& slots, const std::string& name) {
    if (!slots) return std::nullopt;
    const AdSlotLayoutData* slot = slots->Find(name);
    if (!slot) return std::nullopt;
    return *slot;
}

}  // namespace

std::shared_ptr<IAdUnit> InterstitialAdSlotLayout::GetAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                             const std::string& tag,
                                                             std::shared_ptr<IAdUnitSettings> settings) {
    return adManager.GetInterstitialAdUnit(mediation, adUnitId, tag, std::move(settings));
}

std::optional<AdSlotLayoutData> InterstitialAdSlotLayout::GetAdSlotLayoutData() {
    const auto config = adManager.Config();
    return config ? FindSlot(config->InterstitialAdSlots, slotName) : std::nullopt;
}

std::shared_ptr<IAdUnit> RewardedAdSlotLayout::GetAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                         const std::string& tag,
                                                         std::shared_ptr<IAdUnitSettings> settings) {
    return adManager.GetRewardedAdUnit(mediation, adUnitId, tag, std::move(settings));
}

std::optional<AdSlotLayoutData> RewardedAdSlotLayout::GetAdSlotLayoutData() {
    const auto config = adManager.Config();
    return config ? FindSlot(config->RewardedAdSlots, slotName) : std::nullopt;
}

}  // namespace bfn
