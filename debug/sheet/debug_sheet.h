#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class InputField;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

class DebugSheet;

enum class DebugCellKind { Label, Button, Switch, InputField, Picker, PageLink };
enum class DebugInputContentType { Standard, IntegerNumber, DecimalNumber };

// One row of a page. Its object is named after its text without blanks (a
// repeat within the page numbered from 2), so scripts tap it by that name.
struct DebugCell {
    DebugCellKind kind = DebugCellKind::Label;
    std::string text;
    std::string subText;
    engine::Ref<engine::SceneObject> object;
    engine::Ref<engine::Text> valueLabel;  // the switch's, the picker's or the sub text's line
    bool switchValue = false;
    std::string placeholder;
    DebugInputContentType contentType = DebugInputContentType::Standard;
    engine::Ref<engine::InputField> inputField;
    std::vector<std::string> options;
    int selected = 0;

    std::function<void()> onClick;  // button and link
    std::function<void(bool)> onSwitch;
    std::function<void(const std::string&)> onTextChanged;
    std::function<void(int)> onPicked;
    std::function<void(int)> onConfirmed;  // a picker's confirm button, when it has one
};

// A page of the sheet: its title, and the cells its initialiser adds, top
// to bottom. The sheet runs Initialize as a routine when it makes the page;
// a page may await its base's Initialize to add its cells first.
class DebugPageBase {
public:
    virtual ~DebugPageBase() = default;

    virtual std::string Title() const = 0;
    virtual engine::Routine Initialize();

    const std::vector<DebugCell>& Cells() const { return _cells; }
    DebugSheet* Sheet() const { return _sheet; }
    engine::SceneObject* Root() const { return _root.Get(); }

    // The cell acts as a press would: a button's or a link's callback, a
    // switch turned over, the next option of a picker.
    void Press(std::size_t index);
    // An input field's text becomes this, as if typed.
    void Type(std::size_t index, const std::string& text);
    // A picker's confirm button pressed, with the option picked.
    void Confirm(std::size_t index);

protected:
    void AddLabel(const std::string& text, const std::string& subText = {});
    void AddButton(const std::string& text, std::function<void()> onClick, const std::string& subText = {});
    void AddSwitch(const std::string& text, bool value, std::function<void(bool)> onChanged,
                   const std::string& subText = {});
    void AddInputField(const std::string& text, const std::string& subText, const std::string& initialText,
                       const std::string& placeholder, DebugInputContentType contentType,
                       std::function<void(const std::string&)> onChanged);
    // With onConfirmed, the cell carries a "Confirm" button of its own.
    void AddEnumPicker(const std::string& text, std::vector<std::string> options, int selected,
                       std::function<void(int)> onPicked, std::function<void(int)> onConfirmed = {});
    template <typename P>
    void AddPageLinkButton(const std::string& text) {
        AddPageLink(text, [] { return std::unique_ptr<DebugPageBase>(std::make_unique<P>()); });
    }
    void AddPageLink(const std::string& text, std::function<std::unique_ptr<DebugPageBase>()> makePage);

private:
    friend class DebugSheet;
    DebugCell& AddCell(DebugCellKind kind, const std::string& text, const std::string& subText,
                       std::function<void()> onClick);
    void PushOnSheet(std::unique_ptr<DebugPageBase> page);
    void RefreshValue(DebugCell& cell);

    DebugSheet* _sheet = nullptr;
    engine::Ref<engine::SceneObject> _root;
    std::vector<DebugCell> _cells;
};

// The drawer of debug pages laid over a scene: a header with the top page's
// title ("DebugSheetTitle"), a back button ("DebugSheetBack", shown while a
// page lies beneath) and a close button ("DebugSheetClose"), and the stack
// of pages. Hidden until shown; its pages stay while it is hidden.
class DebugSheet : public engine::Behaviour {
public:
    std::string font;  // the cells' and header's font, the renderer's default when empty

    template <typename P>
    void Initialize() {
        Initialize(std::make_unique<P>());
    }
    // Drops any earlier pages and makes `firstPage` the only one.
    void Initialize(std::unique_ptr<DebugPageBase> firstPage);

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    void PushPage(std::unique_ptr<DebugPageBase> page);
    // Back to the page beneath; nothing on the first page.
    void PopPage();

    // The header's title label (the top page's title), built when missing.
    engine::Text* TitleText() {
        BuildFrame();
        return _title.Get();
    }

    DebugPageBase* CurrentPage() const { return _pages.empty() ? nullptr : _pages.back().get(); }
    std::size_t PageCount() const { return _pages.size(); }

    // The cell's object name: the text without blanks.
    static std::string CellObjectName(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    friend class DebugPageBase;
    void BuildFrame();
    // The open page is at least as tall as the drawer's page area and grows
    // by its cells that do not fit, which the area then scrolls to.
    void FitCurrentPage();
    void RefreshHeader();
    engine::SceneObject* BuildCellObject(DebugPageBase& page, DebugCell& cell, std::size_t index);

    void StartInitialisers();

    std::vector<std::unique_ptr<DebugPageBase>> _pages;
    // Pages made while the sheet's object was inactive: their initialisers
    // run as it becomes active.
    std::vector<DebugPageBase*> _waitingInitialisers;
    engine::Ref<engine::SceneObject> _drawer;
    engine::Ref<engine::SceneObject> _pageParent;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::SceneObject> _back;
    bool _shown = false;
};

}  // namespace lexiburst
