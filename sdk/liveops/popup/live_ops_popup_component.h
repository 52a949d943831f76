#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops_process_delegate.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/popup/element_layout.h"
#include "sdk/liveops/popup/layout_interactivity.h"

namespace bfn::liveops {

struct CreativeModel;

// A layout entry of another kind than the element takes.
class InvalidElementLayoutCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of a popup template, bound to the layout entry of its name.
class ILiveOpsPopupElementComponent {
public:
    virtual ~ILiveOpsPopupElementComponent() = default;
    virtual const std::string& InternalName() const = 0;
    virtual void Populate(const std::shared_ptr<IElementLayout>& elementLayout, std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                          std::shared_ptr<ILoggerFactory> loggerFactory) = 0;
    virtual std::shared_ptr<BaseElementManifest> CreateElementManifest() const = 0;
};

// A template part bound to the creative's interactivity only.
class ILiveOpsPopupBehaviourComponent {
public:
    virtual ~ILiveOpsPopupBehaviourComponent() = default;
    virtual void Populate(std::shared_ptr<ILayoutInteractivity> layoutInteractivity,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate) = 0;
};

// What closes a popup.
class ICreativeClose {
public:
    virtual ~ICreativeClose() = default;
    virtual engine::Event<>& Closed() = 0;
};

// The shared part of every element: its name and description from the
// template, and what population bound it to.
template <typename TManifest, typename TLayout>
class BaseLiveOpsPopupElementComponent : public engine::Behaviour, public ILiveOpsPopupElementComponent {
public:
    using LayoutValue = TLayout;

    const std::string& InternalName() const override { return internalName; }
    const std::string& Description() const { return description; }
    void SetDescription(std::string value) { description = std::move(value); }
    const std::shared_ptr<ILayoutInteractivity>& LayoutInteractivity() const { return layoutInteractivity; }
    // Bound at all: an element no layout entry named stays unbound.
    bool IsPopulated() const { return elementLayout != nullptr; }

    // Throws InvalidElementLayoutCast for an entry of another value kind
    // (a fallback entry included).
    void Populate(const std::shared_ptr<IElementLayout>& layout, std::shared_ptr<ILayoutInteractivity> interactivity,
                  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime> time,
                  std::shared_ptr<ILoggerFactory> loggerFactory) override {
        auto typed = std::dynamic_pointer_cast<ElementLayout<TLayout>>(layout);
        if (!typed)
            throw InvalidElementLayoutCast("Invalid cast: the layout entry \"" + (layout ? layout->InternalName() : std::string()) +
                                           "\" of type \"" + (layout ? layout->Type() : std::string()) +
                                           "\" does not fit the element \"" + internalName + "\"");
        elementLayout = typed;
        layoutInteractivity = std::move(interactivity);
        PopulateInternal(typed->Value(), std::move(liveOpsProcessDelegate), std::move(time), std::move(loggerFactory));
    }

    std::shared_ptr<BaseElementManifest> CreateElementManifest() const override { return CreateElementManifestInternal(); }
    virtual ElementTypeManifest ElementType() const = 0;

    // Tells the interactivity of a press; nothing for an unbound element,
    // which has no entry name to report.
    void Interact() {
        if (!elementLayout || !layoutInteractivity) return;
        // Held here: what hears of the press may bind this element anew.
        const std::string name = elementLayout->InternalName();
        const std::shared_ptr<ILayoutInteractivity> interactivity = layoutInteractivity;
        interactivity->Interact(name, ElementType());
    }

    std::string internalName;
    std::string description;

protected:
    virtual std::shared_ptr<BaseElementManifest> CreateElementManifestInternal() const {
        auto manifest = std::make_shared<TManifest>();
        manifest->InternalName = internalName;
        manifest->Description = description;
        manifest->Type = ElementType();
        return manifest;
    }
    virtual void PopulateInternal(const std::shared_ptr<TLayout>& value, std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                  std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory) = 0;

    std::shared_ptr<ElementLayout<TLayout>> elementLayout;
    std::shared_ptr<ILayoutInteractivity> layoutInteractivity;
};

// Shows or hides a part's own object.
void SetObjectActive(engine::Behaviour& part, bool active);

// A part of a container element that the container fills with its own value.
template <typename T>
class BaseContainerElementComponent : public engine::Behaviour {
public:
    void Populate(const T& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                  const std::shared_ptr<ILoggerFactory>& loggerFactory) {
        PopulateInternal(value, liveOpsProcessDelegate, loggerFactory);
    }
    void Show() { liveops::SetObjectActive(*this, true); }
    void Hide() { liveops::SetObjectActive(*this, false); }

protected:
    virtual void PopulateInternal(const T& value, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate,
                                  const std::shared_ptr<ILoggerFactory>& loggerFactory) = 0;
};

class BaseLiveOpsPopupBehaviourComponent : public engine::Behaviour, public ILiveOpsPopupBehaviourComponent {
public:
    void Populate(std::shared_ptr<ILayoutInteractivity> interactivity, std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) override {
        layoutInteractivity = std::move(interactivity);
        liveOpsProcessDelegate = std::move(processDelegate);
    }
    const std::shared_ptr<ILiveOpsProcessDelegate>& LiveOpsProcessDelegate() const { return liveOpsProcessDelegate; }
    virtual ElementTypeManifest ManifestCreativeType() const = 0;
    void Interact() {
        if (layoutInteractivity) layoutInteractivity->Interact("", ManifestCreativeType());
    }

protected:
    std::shared_ptr<ILayoutInteractivity> layoutInteractivity;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
};

// Marks a plain grouping container of the template; it takes any entry and
// does nothing with it.
struct LiveOpsContainerHidden {
    class LiveOpsContainerPopupComponent final : public BaseLiveOpsPopupElementComponent<ContainerManifest, IElementLayout> {
    public:
        ElementTypeManifest ElementType() const override { return ElementTypeManifest::Container; }
        void Populate(const std::shared_ptr<IElementLayout>& layout, std::shared_ptr<ILayoutInteractivity> interactivity,
                      std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) override {
            layoutInteractivity = std::move(interactivity);
            (void)layout;
        }
        static const engine::JsonFieldTable<LiveOpsContainerPopupComponent>& JsonFields();

    protected:
        void PopulateInternal(const std::shared_ptr<IElementLayout>&, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                              std::shared_ptr<ILoggerFactory>) override {}
    };
};

// Marks a plain button of the template; like the container, it takes any entry.
struct LiveOpsButtonHidden {
    class LiveOpsButtonPopupComponent final : public BaseLiveOpsPopupElementComponent<ButtonManifest, IElementLayout> {
    public:
        ElementTypeManifest ElementType() const override { return ElementTypeManifest::Button; }
        void Populate(const std::shared_ptr<IElementLayout>& layout, std::shared_ptr<ILayoutInteractivity> interactivity,
                      std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) override {
            layoutInteractivity = std::move(interactivity);
            (void)layout;
        }
        static const engine::JsonFieldTable<LiveOpsButtonPopupComponent>& JsonFields();

    protected:
        void PopulateInternal(const std::shared_ptr<IElementLayout>&, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                              std::shared_ptr<ILoggerFactory>) override {}
    };
};

// The root component of a creative popup's template: it binds the elements
// below it to a creative's layout and relays its close elements.
class LiveOpsPopupComponent : public engine::Behaviour {
public:
    ManifestCreativeType type = ManifestCreativeType::None;

    ManifestCreativeType Type() const { return type; }
    const std::vector<ICreativeClose*>& CreativeCloseComponents() const { return creativeCloseComponents; }

    // Binds every active element (depth first, parent before children) to
    // the first layout entry of its name; an element without one is logged
    // and left as the template made it. An entry of the wrong kind throws
    // and stops the binding there.
    void Show(const std::shared_ptr<CreativeModel>& creativeModel, const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
              const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate, const std::shared_ptr<ITime>& time,
              const std::shared_ptr<ILoggerFactory>& loggerFactory);

    // Raised when any close element found by Show closes.
    engine::Event<> Closed;

    // The element manifests of the template below the root.
    std::vector<std::shared_ptr<BaseElementManifest>> GetLayout() const;

    static const engine::JsonFieldTable<LiveOpsPopupComponent>& JsonFields();
    // Makes every popup component type known to bundle templates (by class
    // name) and to object copies; repeating it does nothing.
    static void RegisterBundleType();

private:
    std::vector<ICreativeClose*> creativeCloseComponents;
    std::vector<engine::Subscription> closeSubscriptions;
};

}  // namespace bfn::liveops
