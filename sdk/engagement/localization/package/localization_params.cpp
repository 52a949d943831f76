/*
 * Shows a term's translation in a UI text and rewrites it when the inputs change. A changed value
 * raises Changed, which reaches an enabled LocalizedText through its subscription. Refresh then
 * resolves the term through LocalizationManager and writes the result to the target. While
 * disabled, a text holds no subscription, and OnEnable catches up with a full refresh.
 */
#include "sdk/engagement/localization/package/localization_params.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "sdk/engagement/localization/package/localization_manager.h"

namespace bfn {

void LocalizationParams::SetParameterValue(const std::string& name, std::string value) {
    for (auto& [held, current] : _values)
        if (held == name) {
            // An equal value returns before the raise, so setting the same value repeatedly causes
            // no rewrites.
            if (current == value) return;
            current = std::move(value);
            Changed.Raise();
            return;
        }
    _values.emplace_back(name, std::move(value));
    Changed.Raise();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
    for (const auto& [held, value] : _values)
        if (held == name) return value;
    return {};
}

bool LocalizationParams::HasParameter(const std::string& name) const {
    for (const auto& entry : _values)
        if (entry.first == name) return true;
    return false;
}

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

std::string LocalizedText::Resolve() const {
    if (_term.empty()) return {};
    TranslationOptions options;
    const LocalizationParams* holder = params.Get();
    options.ApplyParameters = holder != nullptr;
    // Values are final texts: one that happens to equal a term stays as set.
    options.AllowLocalizedParameters = false;
    // This points into the holder's own list, not a copy, so the options must not outlive this
    // call.
    options.LocalParametersRoot = holder ? &holder->Values() : nullptr;
    std::string translation = LocalizationManager::GetTranslation(_term, options);
    return translation.empty() ? _term : translation;
}

void LocalizedText::Refresh() {
    if (isActiveAndEnabled()) Listen();
    if (engine::Text* text = target.Get()) text->SetText(Resolve());
}

void LocalizedText::Listen() {
    LocalizationParams* holder = params.Get();
    // Refresh also runs from inside Changed's handler. Returning here for an unchanged holder
    // keeps that handler's subscription from being dropped and added again during the raise.
    if (_paramsChanged && _listenedTo.Get() == holder) return;
    _paramsChanged.Reset();
    _listenedTo = holder;
    if (holder) _paramsChanged = holder->Changed.Add([this] { Refresh(); });
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::OnDisable() {
    _paramsChanged.Reset();
    _listenedTo = nullptr;
}

std::string TranslateTerm(const std::string& term) {
    if (term.empty()) return {};
    return LocalizationManager::GetTranslation(term);
}

}  // namespace bfn
