/*
 * Binds a popup template to a creative, describes the template as manifests, and makes the
 * component types known to the engine. RegisterBundleType supplies what loading and copying a
 * template need: names, object references, events and methods, while the JsonFields tables cover
 * the plain values. Show then walks the scene tree, gives each active element its layout entry,
 * hands the interactivity to the behaviour parts and relays the close elements into Closed.
 * GetLayout walks the same tree separately and returns nested manifests.
 */
#include "sdk/liveops/popup/live_ops_popup_component.h"

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "engine/json/json_fields.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/popup/offer_elements.h"
#include "sdk/liveops/popup/popup_elements.h"

namespace bfn::liveops {

namespace {

// Lets the field table below store the creative type as a string in JSON, although the member is
// an enum.
struct ManifestCreativeTypeConverter {
    static engine::Json Write(const ManifestCreativeType& value, engine::JsonWriteContext&) { return ToString(value); }
    static void Read(const engine::Json& json, ManifestCreativeType& value) { value = ReadManifestCreativeType(json); }
};

// Elements, behaviour parts and close parts in the template's depth-first
// order, parent before children, children in order; inactive objects and
// what lies under them are skipped.
template <typename T>
std::vector<T*> ActiveInTree(const engine::SceneObject& root) {
    // The pointers are not owned by the list. T may be an interface, which is how Show finds
    // elements, behaviour parts and close parts of differing classes with one helper.
    return root.GetComponentsInChildren<T>(false);
}

// T needs the members internalName and description, which the element base class supplies, so one
// table layout fits each element type below.
template <typename T>
auto ElementFields() {
    return engine::MakeJsonFields<T>(engine::JsonField("internal_name", &T::internalName),
                                     engine::JsonField("description", &T::description));
}

template <typename T, typename W>
void SetWidget(engine::Ref<W>& field, engine::SceneObject* object) {
    // A null object clears the reference; otherwise the component of the field's type is looked up
    // on that object.
    field = engine::Ref<W>(object ? object->GetComponent<W>() : nullptr);
}

template <typename T, typename W>
std::pair<std::string, std::function<void(T&, engine::SceneObject*)>> WidgetReference(const char* name, engine::Ref<W> T::*member) {
    // Pairs the template's reference name with a setter. The template points at an object, not at
    // a component, and W is deduced from the member, so the lookup asks for the type the field can
    // hold.
    return {name, [member](T& component, engine::SceneObject* object) { SetWidget<T>(component.*member, object); }};
}

// Registers T with the bundle registry under its class name and lets
// object copies take it along, its widget references following the copy.
template <typename T>
void RegisterElement(const char* name, engine::ComponentTypeParts<T> parts,
                     void (*remap)(T& copy, const engine::CopiedObjects& copies) = nullptr) {
    engine::ComponentTypeRegistry::Register<T>(name, std::move(parts));
    // The types registered below without a remap function are those that list no references.
    engine::CopiedBehaviours::Declare<T>(remap);
}

}  // namespace

const engine::JsonFieldTable<LiveOpsContainerHidden::LiveOpsContainerPopupComponent>&
LiveOpsContainerHidden::LiveOpsContainerPopupComponent::JsonFields() {
    // A function-local static is built at the first call, once even with several threads, so
    // callers can keep the returned reference. The other tables here work the same way.
    static const auto table = ElementFields<LiveOpsContainerPopupComponent>();
    return table;
}

const engine::JsonFieldTable<LiveOpsButtonHidden::LiveOpsButtonPopupComponent>& LiveOpsButtonHidden::LiveOpsButtonPopupComponent::JsonFields() {
    static const auto table = ElementFields<LiveOpsButtonPopupComponent>();
    return table;
}

const engine::JsonFieldTable<RichTextPopupComponent>& RichTextPopupComponent::JsonFields() {
    static const auto table = ElementFields<RichTextPopupComponent>();
    return table;
}
const engine::JsonFieldTable<RichTextLocalisedPopupComponent>& RichTextLocalisedPopupComponent::JsonFields() {
    static const auto table = ElementFields<RichTextLocalisedPopupComponent>();
    return table;
}
// Only the name and description go through JSON fields; the localize reference is filled by the
// setter listed in RegisterBundleType.
const engine::JsonFieldTable<TermTextLocalisedPopupComponent>& TermTextLocalisedPopupComponent::JsonFields() {
    static const auto table = ElementFields<TermTextLocalisedPopupComponent>();
    return table;
}
// The text and modifier references and the timer's end event are likewise not in this table but in
// the registration parts.
const engine::JsonFieldTable<TimerPopupElementComponent>& TimerPopupElementComponent::JsonFields() {
    static const auto table = ElementFields<TimerPopupElementComponent>();
    return table;
}
const engine::JsonFieldTable<PictureComponent>& PictureComponent::JsonFields() {
    static const auto table = ElementFields<PictureComponent>();
    return table;
}
const engine::JsonFieldTable<AppLinkButtonPopupComponent>& AppLinkButtonPopupComponent::JsonFields() {
    static const auto table = ElementFields<AppLinkButtonPopupComponent>();
    return table;
}
const engine::JsonFieldTable<CreativeCloseComponent>& CreativeCloseComponent::JsonFields() {
    static const auto table = ElementFields<CreativeCloseComponent>();
    return table;
}

// The root has a type but no internal_name, because it is not an element itself and is not matched
// against the layout.
const engine::JsonFieldTable<LiveOpsPopupComponent>& LiveOpsPopupComponent::JsonFields() {
    static const auto table = engine::MakeJsonFields<LiveOpsPopupComponent>(
        engine::JsonField<ManifestCreativeTypeConverter>("type", &LiveOpsPopupComponent::type));
    return table;
}

// Works in three passes: elements, behaviour parts, close parts. If the first one throws, the
// elements bound so far stay bound and the other passes do not run, so Closed is not wired to this
// scan's close elements.
void LiveOpsPopupComponent::Show(const std::shared_ptr<CreativeModel>& creativeModel,
                                 const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
                                 const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                 const std::shared_ptr<ITime>& time, const std::shared_ptr<ILoggerFactory>& loggerFactory) {
    const auto logger = LiveOpsLoggerFactoryExtensions::GetCreativeLogger(*loggerFactory);
    const engine::SceneObject& root = *sceneObject();
    // The list is complete before the first Populate call, so an object that an element activates
    // is not added to this pass. The two later passes scan again and see the tree as the elements
    // left it.
    for (ILiveOpsPopupElementComponent* element : ActiveInTree<ILiveOpsPopupElementComponent>(root)) {
        std::shared_ptr<IElementLayout> entry;
        // Tested inside the loop, so a template without active elements can be shown for a
        // creative that has no layout.
        if (!creativeModel->Layout)
            throw InvalidElementLayoutCast("The creative \"" + creativeModel->InternalName + "\" has no layout");
        // Null entries are skipped and names must match exactly. Two elements with the same name
        // are both given the same entry.
        for (const auto& candidate : *creativeModel->Layout)
            if (candidate && candidate->InternalName() == element->InternalName()) {
                entry = candidate;  // the first of a name wins
                break;
            }
        if (!entry) {
            // A missing entry costs only this element; the rest are still bound. Containers and
            // plain buttons go through the same search, so they are logged too when nothing
            // matches.
            if (const ILogHandler* error = logger->Error())
                error->Log("Can't find layoutElement for component (" + element->InternalName() + ") in creative (" + root.name() +
                           ").");
            continue;
        }
        element->Populate(entry, layoutInteractivity, liveOpsProcessDelegate, time, loggerFactory);
    }
    // Behaviour parts have no name to match, so they get no layout entry and need none.
    for (ILiveOpsPopupBehaviourComponent* behaviour : ActiveInTree<ILiveOpsPopupBehaviourComponent>(root))
        behaviour->Populate(layoutInteractivity, liveOpsProcessDelegate);
    creativeCloseComponents = ActiveInTree<ICreativeClose>(root);
    // Emptied before the refill, so after a repeated Show the list holds one subscription per
    // close element of the latest scan.
    closeSubscriptions.clear();
    // With two close elements there are two subscriptions, and closing either raises Closed once.
    // The handler captures this component by pointer, so it must not run after the component is
    // gone.
    for (ICreativeClose* close : creativeCloseComponents) closeSubscriptions.push_back(close->Closed().Add([this] { Closed.Raise(); }));
}

namespace {

// Starts at the children, so components on the starting object itself are left out. It does not
// test for inactive objects, unlike Show, so hidden parts of a template are described as well.
void CollectManifests(const engine::SceneObject& object, std::vector<std::shared_ptr<BaseElementManifest>>& list) {
    for (engine::SceneObject* child : object.children()) {
        // Without a container on the child, its descendants land in the caller's list. For root,
        // container A, plain object, text B, the result holds A, and B sits in A's Components
        // although the plain object lies between.
        std::vector<std::shared_ptr<BaseElementManifest>>* childList = &list;
        for (ILiveOpsPopupElementComponent* element : child->GetComponents<ILiveOpsPopupElementComponent>()) {
            auto manifest = element->CreateElementManifest();
            list.push_back(manifest);
            // The pointer stays valid while the list grows, because the list holds shared pointers
            // and the manifest itself does not move. With several containers on one object, the
            // last one takes the children.
            if (auto* container = dynamic_cast<ContainerManifest*>(manifest.get())) childList = &container->Components;
        }
        CollectManifests(*child, *childList);
    }
}

}  // namespace

std::vector<std::shared_ptr<BaseElementManifest>> LiveOpsPopupComponent::GetLayout() const {
    std::vector<std::shared_ptr<BaseElementManifest>> list;
    // Reads the scene tree, not the bindings Show made, and builds a new list at each call.
    CollectManifests(*sceneObject(), list);
    return list;
}

void LiveOpsPopupComponent::RegisterBundleType() {
    // The initialiser of a local static runs once, also under concurrent calls; if it throws, the
    // next call tries again.
    static const bool registered = [] {
        RegisterElement<LiveOpsPopupComponent>("LiveOpsPopupComponent", {});
        RegisterElement<LiveOpsContainerHidden::LiveOpsContainerPopupComponent>("LiveOpsContainerPopupComponent", {});
        RegisterElement<LiveOpsButtonHidden::LiveOpsButtonPopupComponent>("LiveOpsButtonPopupComponent", {});

        engine::ComponentTypeParts<RichTextPopupComponent> richText;
        // The name is the key of the reference in the template; the setter finds the widget on the
        // object it points to.
        richText.references.push_back(WidgetReference("text", &RichTextPopupComponent::text));
        RegisterElement<RichTextPopupComponent>("RichTextPopupComponent", std::move(richText),
                                                [](RichTextPopupComponent& c, const engine::CopiedObjects& copies) {
                                                    // Here c is the copy. Without this step its text
                                                    // would still refer to the widget of the object it
                                                    // was copied from.
                                                    c.text = copies.Remap(c.text);
                                                });

        engine::ComponentTypeParts<RichTextLocalisedPopupComponent> localised;
        localised.references.push_back(WidgetReference("text", &RichTextLocalisedPopupComponent::text));
        RegisterElement<RichTextLocalisedPopupComponent>("RichTextLocalisedPopupComponent", std::move(localised),
                                                         [](RichTextLocalisedPopupComponent& c, const engine::CopiedObjects& copies) {
                                                             c.text = copies.Remap(c.text);
                                                         });

        engine::ComponentTypeParts<TermLocalize> term;
        term.references.push_back(WidgetReference("text", &TermLocalize::text));
        RegisterElement<TermLocalize>("TermLocalize", std::move(term),
                                      [](TermLocalize& c, const engine::CopiedObjects& copies) { c.text = copies.Remap(c.text); });
        engine::ComponentTypeParts<TermTextLocalisedPopupComponent> termText;
        termText.references.push_back(WidgetReference("localize", &TermTextLocalisedPopupComponent::localize));
        RegisterElement<TermTextLocalisedPopupComponent>("TermTextLocalisedPopupComponent", std::move(termText),
                                                         [](TermTextLocalisedPopupComponent& c, const engine::CopiedObjects& copies) {
                                                             // Any reference field needs both an entry in
                                                             // references for loading and a line here for
                                                             // copying.
                                                             c.localize = copies.Remap(c.localize);
                                                         });

        engine::ComponentTypeParts<TimerPopupElementComponent> timer;
        timer.references.push_back(WidgetReference("text", &TimerPopupElementComponent::text));
        timer.references.push_back(WidgetReference("timer_modificator", &TimerPopupElementComponent::timerModificator));
        // The return type is spelled out because a lambda would otherwise return the event by
        // value, not the component's own one.
        timer.events.emplace_back("on_timer_end", [](TimerPopupElementComponent& c) -> engine::Event<>& { return c.onTimerEnd; });
        timer.methods.emplace_back("Expire", [](TimerPopupElementComponent& c) { c.Expire(); });
        RegisterElement<TimerPopupElementComponent>("TimerPopupElementComponent", std::move(timer),
                                                    [](TimerPopupElementComponent& c, const engine::CopiedObjects& copies) {
                                                        // Both references are remapped, since one left out
                                                        // would tie the copy to the source's objects.
                                                        c.text = copies.Remap(c.text);
                                                        c.timerModificator = copies.Remap(c.timerModificator);
                                                    });

        engine::ComponentTypeParts<PictureComponent> picture;
        picture.references.push_back(WidgetReference("image", &PictureComponent::image));
        RegisterElement<PictureComponent>("PictureComponent", std::move(picture),
                                          [](PictureComponent& c, const engine::CopiedObjects& copies) { c.image = copies.Remap(c.image); });

        engine::ComponentTypeParts<AppLinkButtonPopupComponent> appLink;
        // Makes the method callable by name from a template; the type lists no references, so no
        // remap is passed.
        appLink.methods.emplace_back("Trigger", [](AppLinkButtonPopupComponent& c) { c.Trigger(); });
        RegisterElement<AppLinkButtonPopupComponent>("AppLinkButtonPopupComponent", std::move(appLink));

        engine::ComponentTypeParts<CreativeCloseComponent> close;
        close.methods.emplace_back("OnClose", [](CreativeCloseComponent& c) { c.OnClose(); });
        RegisterElement<CreativeCloseComponent>("CreativeCloseComponent", std::move(close));

        engine::ComponentTypeParts<LiveOpsCreativeIconButtonComponent> icon;
        icon.methods.emplace_back("ShowCreative", [](LiveOpsCreativeIconButtonComponent& c) { c.ShowCreative(); });
        RegisterElement<LiveOpsCreativeIconButtonComponent>("LiveOpsCreativeIconButtonComponent", std::move(icon));

        engine::ComponentTypeParts<LiveOpsCloseCreativeButtonComponent> oldClose;
        oldClose.methods.emplace_back("CloseCreativeUI", [](LiveOpsCloseCreativeButtonComponent& c) { c.CloseCreativeUI(); });
        RegisterElement<LiveOpsCloseCreativeButtonComponent>("LiveOpsCloseCreativeButtonComponent", std::move(oldClose));
        // Sits inside the one-time initialiser, so the offer types are registered together with
        // the ones above.
        RegisterOfferElementTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace bfn::liveops
