#include "sdk/engagement/localization/package/localization_params.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "sdk/engagement/localization/package/localization_manager.h"

namespace bfn {

void LocalizationParams::SetParameterValue(const std::string& name, std::string value) {
    auto [it, added] = _values.try_emplace(name, value);
    if (!added) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    Changed.Raise();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
    const auto it = _values.find(name);
    return it == _values.end() ? std::string() : it->second;
}

std::string LocalizationParams::Apply(std::string translation) const {
    for (const auto& [name, value] : _values) {
        const std::string token = "{" + name + "}";
        // Values are not searched again, so a value holding a token stays as written.
        for (std::size_t at = translation.find(token); at != std::string::npos; at = translation.find(token, at + value.size()))
            translation.replace(at, token.size(), value);
    }
    return translation;
}

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

std::string LocalizedText::Resolve() const {
    std::string translation = TranslateTerm(_term);
    if (translation.empty()) translation = _term;
    if (const LocalizationParams* holder = params.Get()) return holder->Apply(std::move(translation));
    return translation;
}

void LocalizedText::Refresh() {
    if (engine::Text* text = target.Get()) text->SetText(Resolve());
}

void LocalizedText::OnEnable() {
    if (LocalizationParams* holder = params.Get()) _paramsChanged = holder->Changed.Add([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() { _paramsChanged.Reset(); }

std::string TranslateTerm(const std::string& term) {
    if (term.empty()) return {};
    return LocalizationManager::GetTranslation(term);
}

}  // namespace bfn
