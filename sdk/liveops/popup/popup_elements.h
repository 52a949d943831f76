#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace engine {
class Text;
class Image;
class Sprite;
}  // namespace engine

namespace bfn::liveops {

class LiveOpsTextPopupComponent : public BaseLiveOpsPopupElementComponent<TextManifest, TextLayoutValue> {
public:
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::Text; }
};

// Shows the entry's "text" in its label.
class RichTextPopupComponent final : public LiveOpsTextPopupComponent {
public:
    engine::Ref<engine::Text> text;
    engine::Text* Text() const { return text.Get(); }
    static const engine::JsonFieldTable<RichTextPopupComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<TextLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override;
};

class TextLocalisedPopupComponent : public BaseLiveOpsPopupElementComponent<TextLocalizedManifest, TextLocalisedLayoutValue> {
public:
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::TextLocalised; }
};

// Shows the translation of the entry's "text_key", as the host's delegate gives it.
class RichTextLocalisedPopupComponent final : public TextLocalisedPopupComponent {
public:
    engine::Ref<engine::Text> text;
    static const engine::JsonFieldTable<RichTextLocalisedPopupComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<TextLocalisedLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override;
};

// A label that shows the translation of its term. It stands in for the
// localisation package's own component: the term is looked up through the
// client's translation (the process delegate) when it is set.
class TermLocalize final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::string Term;
    void SetTerm(std::string term, ILiveOpsProcessDelegate& translations);
};

class TermTextLocalisedPopupComponent final : public TextLocalisedPopupComponent {
public:
    engine::Ref<TermLocalize> localize;
    TermLocalize* Localize() const { return localize.Get(); }
    static const engine::JsonFieldTable<TermTextLocalisedPopupComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<TextLocalisedLayoutValue>& value,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override;
};

class ITimerModificator {
public:
    virtual ~ITimerModificator() = default;
    virtual std::string GetDaysSuffix() const = 0;
    virtual std::string GetHoursSuffix() const = 0;
    virtual std::string GetMinutesSuffix() const = 0;
    virtual std::string GetSecondsSuffix() const = 0;
};

class DefaultTimerModificator final : public ITimerModificator {
public:
    std::string GetDaysSuffix() const override { return "d"; }
    std::string GetHoursSuffix() const override { return "h"; }
    std::string GetMinutesSuffix() const override { return "m"; }
    std::string GetSecondsSuffix() const override { return "s"; }
};

// Suffixes a template puts next to its timer.
class BaseTimerModificator : public engine::Behaviour, public ITimerModificator {};

// A countdown to the entry's end time, at most two parts ("2d 5h", "42s").
class TimerPopupElementComponent final : public BaseLiveOpsPopupElementComponent<TimerManifest, TimerLayoutValue> {
public:
    static constexpr int TimeDisplayLimit = 2;

    engine::Ref<engine::Text> text;
    engine::Event<> onTimerEnd;
    engine::Ref<BaseTimerModificator> timerModificator;

    engine::Text* Text() const { return text.Get(); }
    engine::Event<>& OnTimerEnd() { return onTimerEnd; }
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::Timer; }
    bool IsExpired() const { return isExpired; }

    // Ends the countdown now; the label keeps what it shows.
    void Expire();
    void Update() override { UpdateTimer(false); }

    // The countdown's text for a remaining time.
    static std::string FormatRemaining(engine::DateTime::Ticks remaining, const ITimerModificator& modificator);

    static const engine::JsonFieldTable<TimerPopupElementComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<TimerLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>,
                          std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory>) override;

private:
    void UpdateTimer(bool forced);

    std::shared_ptr<ITimerModificator> actualTimerModificator;
    engine::DateTime targetTime;
    std::shared_ptr<ITime> time;
    std::optional<engine::DateTime::Ticks> actualTimeSpan;
    bool isExpired = false;
};

// Shows the entry's loaded picture; the sprite it makes goes with it.
class PictureComponent final : public BaseLiveOpsPopupElementComponent<PictureManifest, PictureLayoutValue> {
public:
    engine::Ref<engine::Image> image;
    engine::Image* Image() const { return image.Get(); }
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::Picture; }
    void OnDestroy() override;
    static const engine::JsonFieldTable<PictureComponent>& JsonFields();

protected:
    // Throws std::runtime_error when the picture was not loaded.
    void PopulateInternal(const std::shared_ptr<PictureLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override;

private:
    std::shared_ptr<engine::Sprite> sprite;
};

class AppLinkButtonPopupComponent final : public BaseLiveOpsPopupElementComponent<BaseElementManifest, AppLinkButtonLayoutValue> {
public:
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::AppLinkButton; }
    // Bound to the template's button.
    void Trigger() { Interact(); }
    static const engine::JsonFieldTable<AppLinkButtonPopupComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<AppLinkButtonLayoutValue>&, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override {}
};

class CreativeCloseComponent final : public BaseLiveOpsPopupElementComponent<BaseElementManifest, CreativeCloseLayoutValue>,
                                     public ICreativeClose {
public:
    ElementTypeManifest ElementType() const override { return ElementTypeManifest::CreativeClose; }
    engine::Event<>& Closed() override { return closed; }
    // Bound to the template's button: reports the press, then closes. An
    // element no entry bound does nothing.
    void OnClose();
    static const engine::JsonFieldTable<CreativeCloseComponent>& JsonFields();

protected:
    void PopulateInternal(const std::shared_ptr<CreativeCloseLayoutValue>&, std::shared_ptr<ILiveOpsProcessDelegate>, std::shared_ptr<ITime>,
                          std::shared_ptr<ILoggerFactory>) override {}

private:
    engine::Event<> closed;
};

// A lasting creative's icon: a press asks for its popup.
class LiveOpsCreativeIconButtonComponent final : public BaseLiveOpsPopupBehaviourComponent {
public:
    ElementTypeManifest ManifestCreativeType() const override { return ElementTypeManifest::CreativeIconButton; }
    void ShowCreative() { Interact(); }
};

// The older close button, kept for templates that still use it (use the
// creative close component instead): closes without reporting anything.
class LiveOpsCloseCreativeButtonComponent final : public engine::Behaviour, public ICreativeClose {
public:
    engine::Event<>& Closed() override { return closed; }
    void CloseCreativeUI() { closed.Raise(); }

private:
    engine::Event<> closed;
};

}  // namespace bfn::liveops
