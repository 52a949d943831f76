#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// The first cell of every scene's first page: the link to the core page.
class BaseDebugSheet : public DebugPageBase {
public:
    std::string Title() const override { return "Core Debug Sheet"; }
    engine::Routine Initialize() override;
};

// The debug switches every scene shares, and the links to the other pages.
class CoreDebugSheetPage : public DebugPageBase {
public:
    std::string Title() const override { return "Core Debug Sheet Page"; }
    engine::Routine Initialize() override;
};

// The engine's own settings.
class EngineDebugSheetPage : public DebugPageBase {
public:
    static constexpr const char* PageTitle = "Engine Settings";
    std::string Title() const override { return PageTitle; }
    engine::Routine Initialize() override;

    // The time scale a typed text asks for: a decimal number with "." whatever
    // the locale, clamped to 0..2; none for a text that is no finite number.
    static std::optional<float> ParseTimeScale(std::string_view text);
};

}  // namespace lexiburst
