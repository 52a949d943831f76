/*
 * Fills the popup's text, timer, picture and close elements from their layout entries. Each
 * PopulateInternal takes a typed value and writes to the engine part the template references, and
 * a missing label or image is skipped. Texts are set once at populate time, while the timer keeps
 * the clock and target it was given and recomputes its label on each Update until it expires.
 */
#include "sdk/liveops/popup/popup_elements.h"

#include <stdexcept>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bfn::liveops {

// A part that has no scene object is left alone.
void SetObjectActive(engine::Behaviour& part, bool active) {
    if (engine::SceneObject* object = part.sceneObject()) object->SetActive(active);
}

void RichTextPopupComponent::PopulateInternal(const std::shared_ptr<TextLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>,
                                              std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) {
    if (engine::Text* label = text.Get()) label->SetText(value->Text);
}

void RichTextLocalisedPopupComponent::PopulateInternal(const std::shared_ptr<TextLocalisedLayoutValue>& value,
                                                       std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                                       std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) {
    if (engine::Text* label = text.Get()) label->SetText(liveOpsProcessDelegate->GetTranslation(value->TextKey));
}

// The term is kept even when there is no label. The translation is fetched only here, so a later
// change of language needs another SetTerm call.
void TermLocalize::SetTerm(std::string term, ILiveOpsProcessDelegate& translations) {
    Term = std::move(term);
    if (engine::Text* label = text.Get()) label->SetText(translations.GetTranslation(Term));
}

void TermTextLocalisedPopupComponent::PopulateInternal(const std::shared_ptr<TextLocalisedLayoutValue>& value,
                                                       std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                                       std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) {
    if (TermLocalize* term = localize.Get()) term->SetTerm(value->TextKey, *liveOpsProcessDelegate);
}

void TimerPopupElementComponent::PopulateInternal(const std::shared_ptr<TimerLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>,
                                                  std::shared_ptr<ITime> clock, std::shared_ptr<ILoggerFactory>) {
    // The aliasing constructor with an empty owner gives a pointer that never deletes the
    // component. It is valid only while that component lives.
    if (BaseTimerModificator* own = timerModificator.Get())
        actualTimerModificator = std::shared_ptr<ITimerModificator>(std::shared_ptr<void>(), own);  // the template's, not owned
    else
        actualTimerModificator = std::make_shared<DefaultTimerModificator>();
    time = std::move(clock);
    targetTime = value->TimeStamp();
    actualTimeSpan.reset();
    // Comes last because UpdateTimer reads the modificator, clock and target set above. Forcing it
    // writes the label at once.
    UpdateTimer(true);
}

// The flag is set before the event, so listeners already see IsExpired() as true and later updates
// return early.
void TimerPopupElementComponent::Expire() {
    isExpired = true;
    onTimerEnd.Raise();
}

void TimerPopupElementComponent::UpdateTimer(bool forced) {
    // A default target time means there is no end to count to, so the label stays untouched and no
    // end is raised.
    if (!time || targetTime == engine::DateTime() || isExpired) return;
    engine::DateTime::Ticks remaining = targetTime - time->GetNowDataTime();
    bool ended = false;
    // Only a time past the target ends the countdown. At exactly zero the label reads "0s" with
    // the default suffixes, and the event waits for a later update.
    if (remaining < engine::DateTime::Ticks::zero()) {
        remaining = engine::DateTime::Ticks::zero();
        ended = true;
    }
    if (ended || forced || !actualTimeSpan || remaining != *actualTimeSpan) {
        actualTimeSpan = remaining;
        if (engine::Text* label = text.Get()) label->SetText(FormatRemaining(remaining, *actualTimerModificator));
    }
    if (ended) {
        // Set before raising, so a listener that leads back into UpdateTimer cannot raise the end
        // a second time.
        isExpired = true;
        onTimerEnd.Raise();
    }
}

std::string TimerPopupElementComponent::FormatRemaining(engine::DateTime::Ticks remaining, const ITimerModificator& modificator) {
    const std::int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // Each part is the remainder within the next larger unit: 190805 seconds gives 2, 5, 0, 5 and
    // so "2d 5h".
    const std::int64_t parts[] = {totalSeconds / 86400, totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60};
    const std::string suffixes[] = {modificator.GetDaysSuffix(), modificator.GetHoursSuffix(), modificator.GetMinutesSuffix(),
                                    modificator.GetSecondsSuffix()};
    std::string out;
    int written = 0;
    for (int i = 0; i < 4 && written < TimeDisplayLimit; ++i) {
        const bool seconds = i == 3;
        // Leading zero parts are skipped, but a zero after the first written part stays: 3605
        // seconds gives "1h 0m". Seconds are exempt, so zero time still gives "0s" instead of an
        // empty text.
        if (written == 0 && parts[i] == 0 && !seconds) continue;
        if (written > 0) out += ' ';
        out += std::to_string(parts[i]) + suffixes[i];
        ++written;
    }
    return out;
}

void PictureComponent::PopulateInternal(const std::shared_ptr<PictureLayoutValue>& value, std::shared_ptr<ILiveOpsProcessDelegate>,
                                        std::shared_ptr<ITime>, std::shared_ptr<ILoggerFactory>) {
    // Checked before the sprite is replaced, so a failed populate leaves the earlier one in place.
    if (!value->PictureTexture) throw std::runtime_error("The picture " + value->Url + " was not loaded");
    const auto& texture = value->PictureTexture;
    sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)},
                                    {0.5f, 0.5f});
    if (engine::Image* target = image.Get()) target->sprite = sprite;
}

void PictureComponent::OnDestroy() {
    // The image is cleared only if it still shows this component's sprite; one set by other code
    // stays.
    if (engine::Image* target = image.Get(); target && target->sprite == sprite) target->sprite = nullptr;
    sprite.reset();
}

// The press is reported before the closed event, so a listener that takes the popup down runs
// after the report.
void CreativeCloseComponent::OnClose() {
    if (!IsPopulated()) return;  // no entry bound it: nothing to report, nothing to close
    Interact();
    closed.Raise();
}

}  // namespace bfn::liveops
