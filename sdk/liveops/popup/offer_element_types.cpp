/*
 * Tells the engine how to fill the offer, piggy bank and sequential offer components from template
 * data, and how to repair their references after an object copy. For each type with references, a
 * parts value collects named setters made by One or Many; some types add a field reader or a
 * method callable by name. Register then passes the parts to the type registry and the remap
 * function to the copy support. Setters and remap functions work on the same members, so a new
 * reference needs an entry in both. The JsonFields tables stand apart from this and are built on
 * first use.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/json_fields.h"
#include "engine/math/vector_json.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/liveops/popup/offer_elements.h"
#include "sdk/liveops/popup/piggy_bank_elements.h"
#include "sdk/liveops/popup/sequential_offer_elements.h"

namespace bfn::liveops {

namespace {

// Works for a component type that has internalName and description, declared in it or inherited. T
// is given to MakeJsonFields explicitly because a pointer to an inherited member carries the base
// class as its type, so T could not be deduced from it.
template <typename T>
auto ElementFields() {
    return engine::MakeJsonFields<T>(engine::JsonField("internal_name", &T::internalName),
                                     engine::JsonField("description", &T::description));
}

// A reference to one widget or part: the named object's first of its kind.
template <typename T, typename W>
std::pair<std::string, std::function<void(T&, engine::SceneObject*)>> One(const char* name, engine::Ref<W> T::*member) {
    // The member pointer is captured by value, so the setter can outlive this call. A null object,
    // or one without a W, stores an empty reference over whatever the member held, which is why
    // users of these members test Get() first.
    return {name, [member](T& component, engine::SceneObject* object) {
                component.*member = engine::Ref<W>(object ? object->GetComponent<W>() : nullptr);
            }};
}

// A list of parts: each named object adds all of its parts of the kind, in
// the order the template lists the objects.
template <typename T, typename W>
std::pair<std::string, std::function<void(T&, engine::SceneObject*)>> Many(const char* name, std::vector<engine::Ref<W>> T::*member) {
    // The setter appends and does not clear the list. If the first object has two matching parts
    // and the second has one, three entries result, the first object's two in front. Naming the
    // same object twice would add its parts twice.
    return {name, [member](T& component, engine::SceneObject* object) {
                // A name that led to no object adds nothing, so the list gets no empty entry for
                // it and later parts move up one place.
                if (!object) return;
                for (W* part : object->GetComponents<W>()) (component.*member).emplace_back(part);
            }};
}

// Replaces the entries in place, so length and order stay as they were. Reward lists depend on
// that, because their items are matched to the offer's contents by index.
template <typename W>
void RemapAll(std::vector<engine::Ref<W>>& list, const engine::CopiedObjects& copies) {
    for (auto& reference : list) reference = copies.Remap(reference);
}

// Ties the two registrations together so that a type cannot be known to templates and yet be
// undeclared for copying. The remap function is a plain function pointer, so the lambdas passed in
// must not capture anything. Types with no reference to repair leave it null.
template <typename T>
void Register(const char* name, engine::ComponentTypeParts<T> parts, void (*remap)(T&, const engine::CopiedObjects&) = nullptr) {
    engine::ComponentTypeRegistry::Register<T>(name, std::move(parts));
    // Declares the type even when remap is null, so that types without references are still known
    // to the copy support.
    engine::CopiedBehaviours::Declare<T>(remap);
}

// A missing key leaves the vector untouched, so the component's own initial value acts as the
// default.
void ReadVector(const engine::Json& fields, const char* key, engine::Vector2& into) {
    if (const auto it = fields.find(key); it != fields.end()) engine::JsonCodec<engine::Vector2>::Read(*it, into);
}

// Shared by the progress parts that have an interpolation vector. The caller gets the parts back
// by value and adds its references before registering them. T must have a Vector2 member called
// interpolation.
template <typename T>
engine::ComponentTypeParts<T> Interpolated() {
    engine::ComponentTypeParts<T> parts;
    parts.readFields = [](const engine::Json& fields, T& part) { ReadVector(fields, "interpolation", part.interpolation); };
    return parts;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Initialising a local static is thread-safe in C++, so concurrent first calls still
// build one table.
const engine::JsonFieldTable<LiveOpsOfferContainerPopupComponent>& LiveOpsOfferContainerPopupComponent::JsonFields() {
    static const auto table = ElementFields<LiveOpsOfferContainerPopupComponent>();
    return table;
}
// A table of its own, since the template yields a separate type for each component even though the
// two keys are the same.
const engine::JsonFieldTable<PiggyBankContainerComponent>& PiggyBankContainerComponent::JsonFields() {
    static const auto table = ElementFields<PiggyBankContainerComponent>();
    return table;
}
const engine::JsonFieldTable<PiggyOfferContainerComponent>& PiggyOfferContainerComponent::JsonFields() {
    static const auto table = ElementFields<PiggyOfferContainerComponent>();
    return table;
}
const engine::JsonFieldTable<SequentialOffersComponent>& SequentialOffersComponent::JsonFields() {
    static const auto table = ElementFields<SequentialOffersComponent>();
    return table;
}

// May be called repeatedly: the work sits in the initialiser of a local static, which runs once,
// and a concurrent caller waits for it to finish. If a registration throws, the static stays
// uninitialised and the next call starts again from the first type.
void RegisterOfferElementTypes() {
    static const bool registered = [] {
        using C = LiveOpsOfferContainerPopupComponent;
        engine::ComponentTypeParts<C> offer;
        // Collects by the base type, so one named object can supply a badge, a price and a button
        // together. The order of the list is also the order in which the container populates its
        // parts.
        offer.references.push_back(Many("parts", &C::offerContainerComponents));
        // Makes the buy handler reachable by a text name. Renaming the C++ method does not change
        // that string, and templates that use the string depend on it staying the same.
        offer.methods.emplace_back("OnBuyOfferUI", [](C& c) { c.OnBuyOfferUI(); });
        // Passes the container's part references through the copy map. Without this step a copied
        // container could go on populating the parts of the object it was copied from.
        Register<C>("LiveOpsOfferContainerPopupComponent", std::move(offer),
                    [](C& c, const engine::CopiedObjects& copies) { RemapAll(c.offerContainerComponents, copies); });

        engine::ComponentTypeParts<BadgeOfferContainerComponent> badge;
        // A single label, so One is enough. If the named object has no Text, the reference stays
        // empty and the badge still shows or hides but writes no number.
        badge.references.push_back(One("percent_text", &BadgeOfferContainerComponent::percentText));
        Register<BadgeOfferContainerComponent>("BadgeOfferContainerComponent", std::move(badge),
                                               [](BadgeOfferContainerComponent& c, const engine::CopiedObjects& copies) {
                                                   c.percentText = copies.Remap(c.percentText);
                                               });
        // Empty parts and no remap: this component looks up the Button on its own scene object
        // each time it is populated, so a template has nothing to bind.
        Register<ButtonOfferContainerComponent>("ButtonOfferContainerComponent", {});
        engine::ComponentTypeParts<PriceOfferContainerComponent> price;
        // priceText is declared in the shared price base class, so One deduces that base as its T
        // and returns a setter taking the base. It still serves this type, because a derived
        // component binds to a base reference.
        price.references.push_back(One("price_text", &PriceOfferContainerComponent::priceText));
        Register<PriceOfferContainerComponent>("PriceOfferContainerComponent", std::move(price),
                                               [](PriceOfferContainerComponent& c, const engine::CopiedObjects& copies) {
                                                   c.priceText = copies.Remap(c.priceText);
                                               });
        engine::ComponentTypeParts<PreviousPriceOfferContainerComponent> previousPrice;
        // Uses the same key as the current price part. The two do not clash, because references
        // are collected separately for each component type.
        previousPrice.references.push_back(One("price_text", &PreviousPriceOfferContainerComponent::priceText));
        Register<PreviousPriceOfferContainerComponent>("PreviousPriceOfferContainerComponent", std::move(previousPrice),
                                                       [](PreviousPriceOfferContainerComponent& c, const engine::CopiedObjects& copies) {
                                                           c.priceText = copies.Remap(c.priceText);
                                                       });
        engine::ComponentTypeParts<RewardOfferContainerComponent> reward;
        // Order matters here: the item at index i shows the amount of the offer's content at index
        // i, so the template has to list the items in the order of the contents.
        reward.references.push_back(Many("items", &RewardOfferContainerComponent::rewardsItemComponents));
        Register<RewardOfferContainerComponent>("RewardOfferContainerComponent", std::move(reward),
                                                [](RewardOfferContainerComponent& c, const engine::CopiedObjects& copies) {
                                                    RemapAll(c.rewardsItemComponents, copies);
                                                });
        engine::ComponentTypeParts<PreviousRewardOfferContainerComponent> previousReward;
        // Filled by the same rule as the current rewards, so both lists need the same item order
        // for old and new amounts to line up.
        previousReward.references.push_back(Many("items", &PreviousRewardOfferContainerComponent::rewardsItemComponents));
        Register<PreviousRewardOfferContainerComponent>("PreviousRewardOfferContainerComponent", std::move(previousReward),
                                                        [](PreviousRewardOfferContainerComponent& c, const engine::CopiedObjects& copies) {
                                                            RemapAll(c.rewardsItemComponents, copies);
                                                        });
        engine::ComponentTypeParts<RewardsItemComponent> item;
        // Each reward item is a component of its own with one label. The reward parts above hold
        // references to these items and not to the labels themselves.
        item.references.push_back(One("reward_text", &RewardsItemComponent::rewardText));
        Register<RewardsItemComponent>("RewardsItemComponent", std::move(item), [](RewardsItemComponent& c, const engine::CopiedObjects& copies) {
            c.rewardText = copies.Remap(c.rewardText);
        });

        using P = PiggyBankContainerComponent;
        engine::ComponentTypeParts<P> piggy;
        // As in the offer container, the named objects add whatever parts they carry that match
        // the list's element type, in template order.
        piggy.references.push_back(Many("parts", &P::piggyBankContainerComponent));
        // The method name differs from the offer containers' because this element is opted into
        // here; the purchase handler belongs to the piggy offer container further down.
        piggy.methods.emplace_back("OnOptInPiggyBankUI", [](P& c) { c.OnOptInPiggyBankUI(); });
        Register<P>("PiggyBankContainerComponent", std::move(piggy),
                    [](P& c, const engine::CopiedObjects& copies) { RemapAll(c.piggyBankContainerComponent, copies); });
        engine::ComponentTypeParts<AccumulatedAmountPiggyComponent> accumulated;
        // The accumulated, maximum and minimum break amounts are separate types that use the same
        // key, text, each for its own label. A template tells them apart by the component name.
        accumulated.references.push_back(One("text", &AccumulatedAmountPiggyComponent::text));
        Register<AccumulatedAmountPiggyComponent>("AccumulatedAmountPiggyComponent", std::move(accumulated),
                                                  [](AccumulatedAmountPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                      c.text = copies.Remap(c.text);
                                                  });
        engine::ComponentTypeParts<MaxAmountPiggyComponent> maximum;
        maximum.references.push_back(One("text", &MaxAmountPiggyComponent::text));
        Register<MaxAmountPiggyComponent>("MaxAmountPiggyComponent", std::move(maximum),
                                          [](MaxAmountPiggyComponent& c, const engine::CopiedObjects& copies) { c.text = copies.Remap(c.text); });
        engine::ComponentTypeParts<MinBreakAmountPiggyComponent> minimum;
        minimum.references.push_back(One("text", &MinBreakAmountPiggyComponent::text));
        Register<MinBreakAmountPiggyComponent>("MinBreakAmountPiggyComponent", std::move(minimum),
                                               [](MinBreakAmountPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                   c.text = copies.Remap(c.text);
                                               });
        // Nothing to bind, read or remap, so the type is registered by name alone.
        Register<OptInButtonPiggyComponent>("OptInButtonPiggyComponent", {});
        engine::ComponentTypeParts<ButtonPiggyBankComponent> breakButton;
        // Refers to a selectable, which may sit on another object, so it is bound by the template
        // and has to be remapped in a copy.
        breakButton.references.push_back(One("selectable", &ButtonPiggyBankComponent::selectable));
        Register<ButtonPiggyBankComponent>("ButtonPiggyBankComponent", std::move(breakButton),
                                           [](ButtonPiggyBankComponent& c, const engine::CopiedObjects& copies) {
                                               c.selectable = copies.Remap(c.selectable);
                                           });
        // Starts from parts that already read the interpolation vector, then adds the image. The
        // reference has to be added before the parts are moved into Register, as the local value
        // must not be used after that.
        auto imageProgress = Interpolated<ImageProgressPiggyComponent>();
        imageProgress.references.push_back(One("image", &ImageProgressPiggyComponent::image));
        Register<ImageProgressPiggyComponent>("ImageProgressPiggyComponent", std::move(imageProgress),
                                              [](ImageProgressPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                  c.image = copies.Remap(c.image);
                                              });
        // Same shape as the image progress, with a slider as the target. The interpolation vector
        // is a plain value, so the remap function deals with the slider alone.
        auto sliderProgress = Interpolated<SliderProgressPiggyComponent>();
        sliderProgress.references.push_back(One("slider", &SliderProgressPiggyComponent::slider));
        Register<SliderProgressPiggyComponent>("SliderProgressPiggyComponent", std::move(sliderProgress),
                                               [](SliderProgressPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                   c.slider = copies.Remap(c.slider);
                                               });
        engine::ComponentTypeParts<ProgressionPiggyComponent> progression;
        // Reads its vector under another key and into another member than the progress parts
        // above, so it cannot use Interpolated. Without the key the range keeps the component's
        // initial value.
        progression.readFields = [](const engine::Json& fields, ProgressionPiggyComponent& part) {
            ReadVector(fields, "percent_range", part.percentRange);
        };
        // No remap function is given: the range is a value and not a reference, so a copy has
        // nothing to redirect.
        Register<ProgressionPiggyComponent>("ProgressionPiggyComponent", std::move(progression));

        using O = PiggyOfferContainerComponent;
        engine::ComponentTypeParts<O> piggyOffer;
        piggyOffer.references.push_back(Many("parts", &O::piggyOfferContainerComponents));
        // The same method name as in the offer container. It is stored with this type's parts, so
        // each name leads to the handler of its own component.
        piggyOffer.methods.emplace_back("OnBuyOfferUI", [](O& c) { c.OnBuyOfferUI(); });
        Register<O>("PiggyOfferContainerComponent", std::move(piggyOffer),
                    [](O& c, const engine::CopiedObjects& copies) { RemapAll(c.piggyOfferContainerComponents, copies); });
        engine::ComponentTypeParts<PricePiggyComponent> piggyPrice;
        piggyPrice.references.push_back(One("text", &PricePiggyComponent::text));
        Register<PricePiggyComponent>("PricePiggyComponent", std::move(piggyPrice),
                                      [](PricePiggyComponent& c, const engine::CopiedObjects& copies) { c.text = copies.Remap(c.text); });
        engine::ComponentTypeParts<RewardOffersPiggyComponent> rewardOffers;
        // This part holds a list of further parts under the key parts, so containers can nest. Its
        // own remap handles just its direct list; nested components are covered by their own
        // registrations.
        rewardOffers.references.push_back(Many("parts", &RewardOffersPiggyComponent::offerContainerComponents));
        Register<RewardOffersPiggyComponent>("RewardOffersPiggyComponent", std::move(rewardOffers),
                                             [](RewardOffersPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                 RemapAll(c.offerContainerComponents, copies);
                                             });
        engine::ComponentTypeParts<CurrentRewardPiggyComponent> currentReward;
        currentReward.references.push_back(One("text", &CurrentRewardPiggyComponent::text));
        Register<CurrentRewardPiggyComponent>("CurrentRewardPiggyComponent", std::move(currentReward),
                                              [](CurrentRewardPiggyComponent& c, const engine::CopiedObjects& copies) {
                                                  c.text = copies.Remap(c.text);
                                              });

        engine::ComponentTypeParts<SequentialOffersComponent> sequential;
        // The sequential offer types form a chain of single references: this component points to
        // its display, the display to an offer, and the offer to its container. Each link is
        // registered and remapped by the type that holds it.
        sequential.references.push_back(One("display", &SequentialOffersComponent::sequentialOffersDisplay));
        Register<SequentialOffersComponent>("SequentialOffersComponent", std::move(sequential),
                                            [](SequentialOffersComponent& c, const engine::CopiedObjects& copies) {
                                                c.sequentialOffersDisplay = copies.Remap(c.sequentialOffersDisplay);
                                            });
        engine::ComponentTypeParts<CurrentSequentialOffersDisplay> display;
        display.references.push_back(One("offer", &CurrentSequentialOffersDisplay::offerComponent));
        Register<CurrentSequentialOffersDisplay>("CurrentSequentialOffersDisplay", std::move(display),
                                                 [](CurrentSequentialOffersDisplay& c, const engine::CopiedObjects& copies) {
                                                     c.offerComponent = copies.Remap(c.offerComponent);
                                                 });
        engine::ComponentTypeParts<SequentialOfferComponent> sequentialOffer;
        // The last link of the chain, which leads to an offer container component of the kind
        // registered first in this function.
        sequentialOffer.references.push_back(One("container", &SequentialOfferComponent::liveOpsOfferContainerPopupComponent));
        Register<SequentialOfferComponent>("SequentialOfferComponent", std::move(sequentialOffer),
                                           [](SequentialOfferComponent& c, const engine::CopiedObjects& copies) {
                                               c.liveOpsOfferContainerPopupComponent = copies.Remap(c.liveOpsOfferContainerPopupComponent);
                                           });
        // The value carries no information; it exists to give the static something to be
        // initialised with, so that the lambda runs.
        return true;
    }();
    (void)registered;
}

}  // namespace bfn::liveops
