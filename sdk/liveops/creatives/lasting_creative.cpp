/*
 * Fills the lasting creatives of one load part by part and tells listeners when the whole set is
 * complete. The container builds a collection from the models; each finished Creative is then
 * matched to the popup, icon or shop slot whose model it was made from. After a match the
 * container checks the whole collection and, if nothing is missing, raises prepared and then
 * loaded. The compilers at the end have to run on the models first, because matching compares the
 * ids they write into the parts. A part that fails or is released takes its whole lasting creative
 * out of the collection.
 */
#include "sdk/liveops/creatives/lasting_creative.h"

#include <algorithm>

namespace bfn::liveops {

namespace {

// Absent parts are skipped. What apply writes lands in the shared part model itself, so other
// holders of that model see it too.
template <typename F>
void ForEachPart(LastingCreativeModel& model, F&& apply) {
    if (model.CreativeModel) apply(*model.CreativeModel);
    if (model.IconCreativeModel) apply(*model.IconCreativeModel);
    if (model.ShopCreativeModel) apply(*model.ShopCreativeModel);
}

// The id alone can't tell apart two lasting creatives with one id, so the part model is also
// compared by address. The null check keeps an absent shop part from matching a creative without a
// model.
bool Matches(const LastingCreative& lasting, const Creative& creative, const std::shared_ptr<CreativeModel>& part) {
    // The part's id was copied from the lasting creative's, bits unchanged.
    return static_cast<std::int32_t>(lasting.Id()) == creative.Id() && part && part == creative.Model();
}

}  // namespace

// The lasting creative as its expiration sees it.
class LastingCreative::ExpirableView final : public IExpirable {
public:
    explicit ExpirableView(std::shared_ptr<LastingCreative> owner) : owner(std::move(owner)) {}
    engine::DateTime ValidTo() const override { return owner->ValidTo().value_or(engine::DateTime()); }
    std::vector<engine::Subscription> SubscribeClosed(std::function<void()> handler) override {
        std::vector<engine::Subscription> subscriptions;
        // Subscribes to the parts present at this moment; one set later is not heard.
        for (const auto* part : {&owner->creative, &owner->icon, &owner->shopCreative})
            if (*part) subscriptions.push_back((*part)->Closed.Add([handler](liveops::Creative&) { handler(); }));
        return subscriptions;
    }
    void SetExpired() override {
        // Set before the event goes out, so a handler that asks IsExpired() already gets true.
        owner->isExpired = true;
        owner->Expired.Raise(*owner);
    }
    std::string ToString() const override { return "LastingCreative"; }

private:
    std::shared_ptr<LastingCreative> owner;
};

LastingCreative::LastingCreative(std::shared_ptr<LastingCreativeModel> model) : lastingCreativeModel(std::move(model)) {}

bool LastingCreative::IsLoaded() const {
    return creative && icon && (!lastingCreativeModel->ShopCreativeModel || shopCreative);
}

// shared_from_this needs an object already owned by a shared_ptr, which the collection provides
// through make_shared. The view shares ownership, so the lasting creative lives at least as long
// as the view.
std::shared_ptr<IExpirable> LastingCreative::Expirable() { return std::make_shared<ExpirableView>(shared_from_this()); }

// Looks at the models, so it answers before a part has arrived, when Holds would find just empty
// slots.
bool LastingCreative::Owns(const CreativeModel& model) const {
    return lastingCreativeModel->CreativeModel.get() == &model || lastingCreativeModel->IconCreativeModel.get() == &model ||
           lastingCreativeModel->ShopCreativeModel.get() == &model;
}

LastingCreativesCollection::LastingCreativesCollection(const std::vector<std::shared_ptr<LastingCreativeModel>>& models) {
    for (const auto& model : models)
        if (model) lastingCreatives.push_back(std::make_shared<LastingCreative>(model));
}

// False means no popup slot fits, and EnqueueCreative goes on to the icon and shop slots. The
// creative must not be null, since it is dereferenced for matching.
bool LastingCreativesCollection::SetCreative(const std::shared_ptr<Creative>& creative) {
    for (const auto& lasting : lastingCreatives)
        if (Matches(*lasting, *creative, lasting->Model()->CreativeModel)) {
            lasting->SetCreative(creative);
            return true;
        }
    return false;
}

bool LastingCreativesCollection::SetIcon(const std::shared_ptr<Creative>& creative) {
    for (const auto& lasting : lastingCreatives)
        if (Matches(*lasting, *creative, lasting->Model()->IconCreativeModel)) {
            lasting->SetIcon(creative);
            return true;
        }
    return false;
}

bool LastingCreativesCollection::SetShopCreative(const std::shared_ptr<Creative>& creative) {
    for (const auto& lasting : lastingCreatives)
        if (Matches(*lasting, *creative, lasting->Model()->ShopCreativeModel)) {
            lasting->SetShopCreative(creative);
            return true;
        }
    return false;
}

bool LastingCreativesCollection::IsLoaded() const {
    // all_of is true for an empty list, so a collection without entries counts as loaded.
    return std::all_of(lastingCreatives.begin(), lastingCreatives.end(), [](const auto& lasting) { return lasting->IsLoaded(); });
}

bool LastingCreativesCollection::IsFileUsed(const ILiveOpsFile& liveOpsFile) const {
    for (const auto& lasting : lastingCreatives)
        for (const auto* part : {&lasting->Creative(), &lasting->Icon(), &lasting->ShopCreative()})
            if (*part && (*part)->LiveOpsFile().get() == &liveOpsFile) return true;
    return false;
}

void LastingCreativesCollection::RemoveHolding(const Creative& creative) {
    std::erase_if(lastingCreatives, [&](const auto& lasting) { return lasting->Holds(creative); });
}

std::shared_ptr<LastingCreative> LastingCreativesCollection::RemoveOwning(const CreativeModel& model) {
    const auto it = std::find_if(lastingCreatives.begin(), lastingCreatives.end(), [&](const auto& lasting) { return lasting->Owns(model); });
    if (it == lastingCreatives.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator and drops the list's own reference.
    auto removed = *it;
    lastingCreatives.erase(it);
    return removed;
}

const std::vector<std::shared_ptr<Creative>>& LastingCreativeContainer::Creatives() const {
    // The result is one buffer rebuilt on each call, so a reference from an earlier call changes
    // with the next one. Clearing it first keeps old parts from piling up.
    joined.clear();
    if (lastingCreatives)
        for (const auto& lasting : lastingCreatives->LastingCreatives())
            for (const auto* part : {&lasting->Creative(), &lasting->Icon(), &lasting->ShopCreative()})
                if (*part) joined.push_back(*part);
    return joined;
}

void LastingCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    if (!lastingCreatives || !creative) return;
    // Held here: a complete collection's handlers may replace it.
    const auto collection = lastingCreatives;
    // The first slot that accepts the creative ends the search. A creative that fits no slot, say
    // one from a replaced collection, changes nothing and raises nothing.
    if (collection->SetCreative(creative) || collection->SetIcon(creative) || collection->SetShopCreative(creative)) LoadLastingCreatives();
}

void LastingCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    if (lastingCreatives && creative) lastingCreatives->RemoveHolding(*creative);
}

bool LastingCreativeContainer::IsFileUsed(const ILiveOpsFile& liveOpsFile) const {
    return lastingCreatives && lastingCreatives->IsFileUsed(liveOpsFile);
}

void LastingCreativeContainer::EnqueueLastingCreatives(const std::optional<std::vector<std::shared_ptr<LastingCreativeModel>>>& models) {
    // No list keeps the current collection; an empty list replaces it and raises both events
    // before this call returns.
    if (!models) return;
    lastingCreatives = std::make_shared<LastingCreativesCollection>(*models);
    LoadLastingCreatives();
}

std::shared_ptr<LastingCreative> LastingCreativeContainer::DropFailedPart(const CreativeModel& model) {
    if (!lastingCreatives) return nullptr;
    // Taken out before its parts are closed, so a close handler that looks at the collection no
    // longer finds it. The caller has to call LoadLastingCreatives afterwards, as nothing is
    // raised here.
    auto dropped = lastingCreatives->RemoveOwning(model);
    if (!dropped) return nullptr;
    // Its parts that did arrive go too, so their files are let go.
    for (const auto* part : {&dropped->Creative(), &dropped->Icon(), &dropped->ShopCreative()})
        if (const auto held = *part) held->Close();
    return dropped;
}

void LastingCreativeContainer::LoadLastingCreatives() {
    const auto collection = lastingCreatives;
    if (!collection || !collection->IsLoaded()) return;
    // A copy: the handlers may change the collection.
    const LastingCreativeList list = collection->LastingCreatives();
    // Both events carry the same snapshot, even if a prepared handler replaces the collection.
    prepared.Raise(*this, list);
    loaded.Raise(*this, list);
}

void IdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    // The cast wraps large ids: 4000000000 becomes -294967296. Matches applies the same cast, so
    // the two still agree.
    ForEachPart(model, [&](CreativeModel& part) { part.Id = static_cast<std::int32_t>(model.Id()); });
}

void InstanceIdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&](CreativeModel& part) { part.InstanceId = model.InstanceId; });
}

void VariantIdLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&](CreativeModel& part) { part.variantId = model.VariantId(); });
}

void ConfigRefLastingCreativeModelCompiler::CompileLastingCreativeModel(LastingCreativeModel& model) {
    ForEachPart(model, [&](CreativeModel& part) { part.ConfigRef = model.ConfigRef(); });
}

// Each stage writes a different field of the parts and reads none that another stage writes.
LiveOpsLastingCreativeModelCompiler::LiveOpsLastingCreativeModelCompiler()
    : CompositeLastingCreativeModelCompiler({std::make_shared<IdLastingCreativeModelCompiler>(),
                                             std::make_shared<InstanceIdLastingCreativeModelCompiler>(),
                                             std::make_shared<VariantIdLastingCreativeModelCompiler>(),
                                             std::make_shared<ConfigRefLastingCreativeModelCompiler>()}) {}

}  // namespace bfn::liveops
