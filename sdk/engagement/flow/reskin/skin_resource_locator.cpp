/*
 * Rewrites the placeholder in an address to the active skin's id and lets the other registered
 * locators resolve the result. The id is fixed at construction, so a changed configuration needs a
 * new locator. The initializer registers one locator and recognises an earlier one by its id.
 */
#include "sdk/engagement/flow/reskin/skin_resource_locator.h"

#include <memory>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "sdk/engagement/flow/reskin/reskinner_constants.h"

namespace bfn::flow {

namespace {

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

SkinResourceLocator::SkinResourceLocator(const IReskinnerConfigProvider& configProvider) {
    // Without a configuration the id stays empty, which makes Locate refuse every key.
    if (const auto config = configProvider.ReskinnerConfig()) activeSkinId = config->ActiveSkinId();
}

std::string SkinResourceLocator::LocatorId() const { return engine::TypeName(typeid(SkinResourceLocator)); }

bool SkinResourceLocator::Locate(const std::any& key, std::type_index type,
                                 std::vector<engine::ResourceLocation>& locations) const {
    locations.clear();
    // The pointer form of any_cast gives null instead of throwing when the key holds another type,
    // a const char* included.
    const auto* address = std::any_cast<std::string>(&key);
    if (activeSkinId.empty() || !address || address->find(ReskinnerConstants::SkinIdPath) == std::string::npos)
        return false;
    const std::any skinned(ReplaceAll(*address, ReskinnerConstants::SkinIdPath, activeSkinId));
    for (const auto& locator : engine::Addressables::ResourceLocators()) {
        if (locator.get() == this) continue;
        if (locator->Locate(skinned, type, locations)) return true;
    }
    // Drops whatever a locator that found nothing may have left behind.
    locations.clear();
    return false;
}

void SkinResourceLocatorInitializer::AddSkinResourceLocator() {
    const std::string id = engine::TypeName(typeid(SkinResourceLocator));
    for (const auto& locator : engine::Addressables::ResourceLocators())
        if (locator->LocatorId() == id) return;
    engine::Addressables::AddResourceLocator(std::make_shared<SkinResourceLocator>());
}

}  // namespace bfn::flow
