#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace bfn {

// Named values that a localised text writes into its translation: each
// "{[NAME]}" of the translation reads as the value set under NAME. Values
// are texts already, so numbers are written by whoever sets them.
class LocalizationParams : public engine::Behaviour {
public:
    // Raised after a value changed, so the texts that read it write again.
    engine::Event<> Changed;

    void SetParameterValue(const std::string& name, std::string value);
    // Empty for a name never set.
    std::string GetParameterValue(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    // In the order first set, as the package applies them.
    const std::vector<std::pair<std::string, std::string>>& Values() const { return _values; }

private:
    std::vector<std::pair<std::string, std::string>> _values;
};

// A text that shows the translation of its term with the parameters of
// its holder (none: the bare translation), and writes again whenever the
// term or a parameter changes. A term without translation shows the term.
// Main thread only, as the package is.
class LocalizedText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> target;
    engine::Ref<LocalizationParams> params;

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    // Writes the text now.
    void Refresh();
    // What Refresh writes.
    std::string Resolve() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Listens to the holder set now, also one set after the text was enabled.
    void Listen();

    std::string _term;
    engine::Subscription _paramsChanged;
    engine::Ref<LocalizationParams> _listenedTo;
};

// The translation of a term in the current language; empty when the term
// has none (and for the empty term).
std::string TranslateTerm(const std::string& term);

}  // namespace bfn
