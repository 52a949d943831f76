/*
 * Pairs the first debug page of the main menu and of the level with a manager that hands it to the
 * scene's sheet. The manager's Start finds the sheet and then calls InitDebugSheet.
 */
#pragma once

#include <string>

#include "debug/sheet/core_debug_sheet_pages.h"
#include "debug/sheet/debug_sheet_manager.h"

namespace lexiburst {

// The main menu's first page.
class MainMenuDebugSheet : public BaseDebugSheet {
public:
    std::string Title() const override { return "Main Menu Debug"; }
    engine::Routine Initialize() override;
};

// The running level's first page: ends the level at will.
class WordGameDebugSheet : public BaseDebugSheet {
public:
    std::string Title() const override { return "Lexi Burst Debug"; }
    engine::Routine Initialize() override;
};

// Passing itself as the template argument gives each manager a singleton base of its own.
class MainMenuDebugSheetManager : public DebugSheetManager<MainMenuDebugSheetManager> {
protected:
    void InitDebugSheet() override {
        // A scene without a sheet gets no page.
        if (DebugSheet* sheet = _debugSheet.Get()) sheet->Initialize<MainMenuDebugSheet>();
    }
};

class WordGameDebugSheetManager : public DebugSheetManager<WordGameDebugSheetManager> {
protected:
    void InitDebugSheet() override {
        if (DebugSheet* sheet = _debugSheet.Get()) sheet->Initialize<WordGameDebugSheet>();
    }
};

}  // namespace lexiburst
