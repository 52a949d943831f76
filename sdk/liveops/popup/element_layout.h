#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/files/file_models.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace engine {
class Texture2D;
}

namespace bfn::liveops {

enum class ElementTypeManifest : std::int32_t {
    Text = 0,
    Container = 1,
    Button = 2,
    OfferContainer = 3,
    AppLinkButton = 4,
    PiggyOfferContainer = 5,
    PiggyBankContainer = 6,
    Timer = 7,
    TextLocalised = 8,
    CreativeClose = 9,
    CreativeIconButton = 10,
    Picture = 11,
    SequentialOffers = 12,
};

enum class ManifestCreativeType : std::int32_t {
    None = 0,
    Offer = 1,
    Piggy = 2,
    PiggyIcon = 3,
    Generic = 4,
    CreativeIcon = 5,
    ShopCreative = 6,
    QuitOffer = 7,
    SequentialOffer = 8,
};

const char* ToString(ElementTypeManifest type);
// "" for None.
const char* ToString(ManifestCreativeType type);
// Throws engine::JsonError for anything but a listed string.
ElementTypeManifest ReadElementTypeManifest(const engine::Json& json);
ManifestCreativeType ReadManifestCreativeType(const engine::Json& json);

// The value kinds of layout entries.
struct TextLayoutValue {
    std::string Text;
};
struct TextLocalisedLayoutValue {
    std::string TextKey;
};
struct OfferContainerLayoutValue : ShopOffer {};
struct AppLinkButtonLayoutValue {
    std::string AppLink;
};
struct PiggyOfferContainerLayoutValue : OfferContainerLayoutValue {};
struct PiggyBankContainerLayoutValue {
    std::uint32_t AccumulatedAmount = 0;
    std::uint32_t MaxAmount = 0;
    std::uint32_t MinAmount = 0;
};
// Whether the player must opt into the piggy bank before it fills, and
// whether they have ("opt_in" of the bank).
struct PiggyBankOptIn {
    bool Required = false;
    bool OptedIn = false;
};
// Made on the device from the bank's opt-in state and amounts; never read
// from JSON.
class OptInPiggyBankContainerLayoutValue {
public:
    OptInPiggyBankContainerLayoutValue(liveops::PiggyBankOptIn piggyBankOptIn,
                                       std::shared_ptr<liveops::PiggyBankContainerLayoutValue> value)
        : _piggyBankOptIn(piggyBankOptIn), _value(std::move(value)) {}
    const liveops::PiggyBankOptIn& PiggyBankOptIn() const { return _piggyBankOptIn; }
    const std::shared_ptr<liveops::PiggyBankContainerLayoutValue>& PiggyBankContainerLayoutValue() const { return _value; }

private:
    liveops::PiggyBankOptIn _piggyBankOptIn;
    std::shared_ptr<liveops::PiggyBankContainerLayoutValue> _value;
};
struct CreativeCloseLayoutValue {};
struct TimerLayoutValue {
    std::optional<std::int64_t> timeStampUnix;
    // The zero date-time without "timer".
    engine::DateTime TimeStamp() const;
};
struct PictureLayoutValue {
    std::string Url;
    // Loaded before the popup shows; none until then or after a failed download.
    std::shared_ptr<engine::Texture2D> PictureTexture;
};
struct SequentialOffersLayoutValue {
    std::uint32_t CurrentOfferPosition = 0;
    std::vector<std::shared_ptr<OfferContainerLayoutValue>> Offers;
};

// One entry of a creative's "layout": which element it fills, and with what.
class IElementLayout {
public:
    virtual ~IElementLayout() = default;
    virtual const std::string& Type() const = 0;
    virtual const std::string& InternalName() const = 0;
    // Same class, type and (shared) value under another internal name.
    virtual std::shared_ptr<IElementLayout> GetCopy(const std::string& internalName) const = 0;
};

template <typename T>
class ElementLayout final : public IElementLayout {
public:
    ElementLayout(std::string type, std::string internalName, std::shared_ptr<T> value)
        : _type(std::move(type)), _internalName(std::move(internalName)), _value(std::move(value)) {}

    const std::string& Type() const override { return _type; }
    const std::string& InternalName() const override { return _internalName; }
    const std::shared_ptr<T>& Value() const { return _value; }
    std::shared_ptr<IElementLayout> GetCopy(const std::string& internalName) const override {
        return std::make_shared<ElementLayout<T>>(_type, internalName, _value);
    }

private:
    std::string _type;
    std::string _internalName;
    std::shared_ptr<T> _value;
};

// An entry whose "type" has no value kind: its type and name only.
class FallbackElementLayout final : public IElementLayout {
public:
    FallbackElementLayout(std::string type, std::string internalName)
        : _type(std::move(type)), _internalName(std::move(internalName)) {}
    const std::string& Type() const override { return _type; }
    const std::string& InternalName() const override { return _internalName; }
    std::shared_ptr<IElementLayout> GetCopy(const std::string& internalName) const override {
        return std::make_shared<FallbackElementLayout>(_type, internalName);
    }

private:
    std::string _type;
    std::string _internalName;
};

// Reads one entry, its value kind chosen by "type" through the registry of
// kinds; an unknown type gives a fallback entry. Throws engine::JsonError
// for a value of the wrong shape.
std::shared_ptr<IElementLayout> ReadElementLayout(const engine::Json& json);

// The element descriptions a template gives the web panel.
struct BaseElementManifest {
    virtual ~BaseElementManifest() = default;
    std::string InternalName;
    std::string Description;
    ElementTypeManifest Type = ElementTypeManifest::Text;
    virtual engine::Json ToJson() const;
};
struct ContainerManifest : BaseElementManifest {
    std::vector<std::shared_ptr<BaseElementManifest>> Components;
    engine::Json ToJson() const override;
};
struct ButtonManifest : BaseElementManifest {};
struct OfferContainerManifest : BaseElementManifest {};
struct PictureManifest : BaseElementManifest {};
struct PiggyBankContainerManifest : BaseElementManifest {};
struct PiggyOfferContainerManifest : BaseElementManifest {};
struct SequentialOffersManifest : BaseElementManifest {};
struct TextLocalizedManifest : BaseElementManifest {};
struct TextManifest : BaseElementManifest {};
struct TimerManifest : BaseElementManifest {};

// One template as the web panel knows it.
struct PopupManifest {
    std::string Name;
    ManifestCreativeType Type = ManifestCreativeType::None;
    std::string PreviewFileName;
    std::vector<std::shared_ptr<BaseElementManifest>> Layout;
    std::optional<BundlesModel> Bundles;
    std::string MinSupportedVersion;
    engine::Json ToJson() const;
};

}  // namespace bfn::liveops
