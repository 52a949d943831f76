#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/creatives/creative.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/creatives/lasting_creative_model.h"

namespace bfn::liveops {

// Something that ends at a date and can be closed before it.
class IExpirable {
public:
    virtual ~IExpirable() = default;
    // The zero date-time when it never ends.
    virtual engine::DateTime ValidTo() const = 0;
    // The handler hears each close; dropping the subscriptions unsubscribes.
    virtual std::vector<engine::Subscription> SubscribeClosed(std::function<void()> handler) = 0;
    virtual void SetExpired() = 0;
    // Its kind, for the log.
    virtual std::string ToString() const = 0;
};

// One lasting offer: its model and, once downloaded, its popup, its icon
// and its shop popup.
class LastingCreative final : public std::enable_shared_from_this<LastingCreative> {
public:
    explicit LastingCreative(std::shared_ptr<LastingCreativeModel> lastingCreativeModel);
    LastingCreative(const LastingCreative&) = delete;
    LastingCreative& operator=(const LastingCreative&) = delete;

    // The player pressed the icon: asks the host to show the popup.
    void TriggerIconClick() { CreativeDisplayRequested.Raise(*this); }
    // Popup and icon there, and the shop popup when the model has one.
    bool IsLoaded() const;
    void SetCreative(std::shared_ptr<liveops::Creative> value) { creative = std::move(value); }
    void SetIcon(std::shared_ptr<liveops::Creative> value) { icon = std::move(value); }
    void SetShopCreative(std::shared_ptr<liveops::Creative> value) { shopCreative = std::move(value); }

    engine::Event<LastingCreative&> CreativeDisplayRequested;
    engine::Event<LastingCreative&> Expired;

    const std::shared_ptr<LastingCreativeModel>& Model() const { return lastingCreativeModel; }
    std::uint32_t Id() const { return lastingCreativeModel->Id(); }
    std::uint32_t VariantId() const { return lastingCreativeModel->VariantId(); }
    const std::string& ConfigRef() const { return lastingCreativeModel->ConfigRef(); }
    std::int32_t LobbyPosition() const { return lastingCreativeModel->LobbyPosition; }
    std::optional<engine::DateTime> ValidTo() const { return lastingCreativeModel->ValidTo(); }
    const std::shared_ptr<liveops::Creative>& Creative() const { return creative; }
    const std::shared_ptr<liveops::Creative>& Icon() const { return icon; }
    const std::shared_ptr<liveops::Creative>& ShopCreative() const { return shopCreative; }
    bool IsExpired() const { return isExpired; }
    // The expiration's view of it.
    std::shared_ptr<IExpirable> Expirable();

    bool Holds(const liveops::Creative& part) const {
        return creative.get() == &part || icon.get() == &part || shopCreative.get() == &part;
    }
    bool Owns(const CreativeModel& model) const;

private:
    class ExpirableView;

    std::shared_ptr<LastingCreativeModel> lastingCreativeModel;
    std::shared_ptr<liveops::Creative> creative;
    std::shared_ptr<liveops::Creative> icon;
    std::shared_ptr<liveops::Creative> shopCreative;
    bool isExpired = false;
};

using LastingCreativeList = std::vector<std::shared_ptr<LastingCreative>>;

class ILastingCreativesCollection {
public:
    virtual ~ILastingCreativesCollection() = default;
    virtual const LastingCreativeList& LastingCreatives() const = 0;
};

// The lasting creatives of one load, filled part by part: a part goes to
// the lasting creative of its id whose model holds that very part model,
// so two lasting creatives of one id each get their own.
class LastingCreativesCollection final : public ILastingCreativesCollection, public ILiveOpsFilesInUse {
public:
    explicit LastingCreativesCollection(const std::vector<std::shared_ptr<LastingCreativeModel>>& models);

    const LastingCreativeList& LastingCreatives() const override { return lastingCreatives; }
    bool SetCreative(const std::shared_ptr<Creative>& creative);
    bool SetIcon(const std::shared_ptr<Creative>& creative);
    bool SetShopCreative(const std::shared_ptr<Creative>& creative);
    bool IsLoaded() const;
    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override;

    void RemoveHolding(const Creative& creative);
    // Takes out the lasting creative that owns the model; none when no one does.
    std::shared_ptr<LastingCreative> RemoveOwning(const CreativeModel& model);

private:
    LastingCreativeList lastingCreatives;
};

class ILastingCreativeContainer {
public:
    virtual ~ILastingCreativeContainer() = default;
    // Null before the first collection.
    virtual const LastingCreativeList* LastingCreatives() const = 0;
    virtual engine::Event<ILastingCreativeContainer&, const LastingCreativeList&>& LastingCreativesPrepared() = 0;
    virtual engine::Event<ILastingCreativeContainer&, const LastingCreativeList&>& LastingCreativesLoaded() = 0;
};

// Where the lasting module's processor puts finished parts: into the
// current collection, which says when every part of it is in.
class LastingCreativeContainer final : public ILastingCreativeContainer, public ICreativeContainer, public ILiveOpsFilesInUse {
public:
    const LastingCreativeList* LastingCreatives() const override {
        return lastingCreatives ? &lastingCreatives->LastingCreatives() : nullptr;
    }
    engine::Event<ILastingCreativeContainer&, const LastingCreativeList&>& LastingCreativesPrepared() override { return prepared; }
    engine::Event<ILastingCreativeContainer&, const LastingCreativeList&>& LastingCreativesLoaded() override { return loaded; }

    // Popups, icons and shop popups that are there, lasting creative by lasting creative.
    const std::vector<std::shared_ptr<Creative>>& Creatives() const override;
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    // Every lasting creative holding the creative leaves the collection.
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override;

    // A new collection replaces the old one; an empty one is complete at once.
    void EnqueueLastingCreatives(const std::optional<std::vector<std::shared_ptr<LastingCreativeModel>>>& models);
    // A part that could not be made takes its lasting creative out of the
    // collection (its parts already in are closed), so the rest can
    // complete; the one taken out, or none when the model is no part of it.
    std::shared_ptr<LastingCreative> DropFailedPart(const CreativeModel& model);
    // Raises prepared, then loaded, when every lasting creative is loaded.
    void LoadLastingCreatives();

private:
    std::shared_ptr<LastingCreativesCollection> lastingCreatives;
    engine::Event<ILastingCreativeContainer&, const LastingCreativeList&> prepared;
    engine::Event<ILastingCreativeContainer&, const LastingCreativeList&> loaded;
    mutable std::vector<std::shared_ptr<Creative>> joined;
};

// Copies a lasting creative's own members down into its parts, in place.
class ILastingCreativeModelCompiler {
public:
    virtual ~ILastingCreativeModelCompiler() = default;
    virtual void CompileLastingCreativeModel(LastingCreativeModel& lastingCreativeModel) = 0;
};

class CompositeLastingCreativeModelCompiler : public ILastingCreativeModelCompiler {
public:
    explicit CompositeLastingCreativeModelCompiler(std::vector<std::shared_ptr<ILastingCreativeModelCompiler>> compilers)
        : lastingCreativeModelCompilers(std::move(compilers)) {}
    void CompileLastingCreativeModel(LastingCreativeModel& model) override {
        for (const auto& compiler : lastingCreativeModelCompilers) compiler->CompileLastingCreativeModel(model);
    }

private:
    std::vector<std::shared_ptr<ILastingCreativeModelCompiler>> lastingCreativeModelCompilers;
};

class IdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};
class InstanceIdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};
class VariantIdLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};
class ConfigRefLastingCreativeModelCompiler final : public ILastingCreativeModelCompiler {
public:
    void CompileLastingCreativeModel(LastingCreativeModel& model) override;
};

// Id, instance id, variant, then configuration reference.
class LiveOpsLastingCreativeModelCompiler final : public CompositeLastingCreativeModelCompiler {
public:
    LiveOpsLastingCreativeModelCompiler();
};

}  // namespace bfn::liveops
