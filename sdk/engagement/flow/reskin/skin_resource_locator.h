#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/resources/addressables.h"
#include "sdk/engagement/flow/reskin/reskinner_config.h"

namespace bfn::flow {

// Lets one build load another set of art: an address holding "{SkinId}"
// is looked up again with the active skin's id in its place. It announces
// no keys of its own; it only rewrites requests.
class SkinResourceLocator final : public engine::IResourceLocator {
public:
    // The active skin id is read once, here.
    explicit SkinResourceLocator(const IReskinnerConfigProvider& configProvider = ReskinnerConfigProvider());

    std::string LocatorId() const override;
    std::vector<std::any> Keys() const override { return {}; }
    std::vector<engine::ResourceLocation> AllLocations() const override { return {}; }
    // False, with no locations, for a key that is not a string or holds no
    // placeholder, or while no skin is active. The rewritten key is asked of
    // every other locator in turn: never of this one, since an id that holds
    // the placeholder itself would rewrite without end.
    bool Locate(const std::any& key, std::type_index type,
                std::vector<engine::ResourceLocation>& locations) const override;

    const std::string& ActiveSkinId() const { return activeSkinId; }

private:
    std::string activeSkinId;
};

struct SkinResourceLocatorInitializer {
    // Adds a SkinResourceLocator to addressable loading; run once at start,
    // before the splash screen. A locator already added is kept.
    static void AddSkinResourceLocator();
};

}  // namespace bfn::flow
