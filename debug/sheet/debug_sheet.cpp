/*
 * Builds a drawer with a header and a stack of pages, of which the top one is shown. A page keeps
 * its cells as plain records; while it belongs to a sheet, adding a cell also builds the cell's
 * scene object. Input travels the other way: listeners hold the page and a cell index and call
 * back into the page, which updates the record, then the label, then runs the callback. A page
 * must have its sheet and root before its initialiser runs, and initialisers wait until the
 * sheet's object is active in the hierarchy.
 */
#include "debug/sheet/debug_sheet.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

// Reference units (1080 x 1920): the drawer fills the lower three quarters.
constexpr float kHeaderHeight = 140.0f;
// Height and gap together make the row pitch, 142 units. BuildCellObject places cells by it and
// FitCurrentPage measures the page by it, so both must use the same pair.
constexpr float kCellHeight = 130.0f;
constexpr float kCellGap = 12.0f;
constexpr engine::Color kDrawerColor{0.07f, 0.08f, 0.12f, 0.96f};
constexpr engine::Color kCellColor{0.16f, 0.18f, 0.26f, 1.0f};
constexpr engine::Color kLinkColor{0.18f, 0.27f, 0.45f, 1.0f};
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.98f, 1.0f};
constexpr engine::Color kInk{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kSubInk{0.7f, 0.74f, 0.85f, 1.0f};
constexpr engine::Color kFieldInk{0.1f, 0.12f, 0.2f, 1.0f};

engine::Text* AddLabelText(engine::SceneObject& object, const std::string& value, float size,
                           engine::TextAnchor alignment, engine::Color color, const std::string& font) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = value;
    text->fontSize = size;
    text->alignment = alignment;
    text->color = color;
    text->font = font;
    text->richText = false;  // debug texts show whatever they hold
    // A long title or note shrinks to its box rather than running into the
    // line below it.
    text->enableAutoSizing = true;
    // A 40 unit text can shrink to 24 and no further.
    text->fontSizeMin = size * 0.6f;
    text->fontSizeMax = size;
    // Lets a press on the text go to the image behind it, which is the raycast target.
    text->raycastTarget = false;
    return text;
}

// The image both catches the pointer and serves as the button's target graphic, so it is added
// first.
engine::Button* AddPressable(engine::SceneObject& object, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = true;
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

const char* SwitchText(bool value) { return value ? "ON" : "OFF"; }

}  // namespace

// For a page without cells of its own. The co_return is what makes this a coroutine with a Routine
// to hand back.
engine::Routine DebugPageBase::Initialize() { co_return; }

// The reference holds until the next cell is added, since the vector may then move its cells.
// Callers set the kind's remaining fields through it before they call BuildCellObject, which reads
// them.
DebugCell& DebugPageBase::AddCell(DebugCellKind kind, const std::string& text, const std::string& subText,
                                  std::function<void()> onClick) {
    DebugCell& cell = _cells.emplace_back();
    cell.kind = kind;
    cell.text = text;
    cell.subText = subText;
    cell.onClick = std::move(onClick);
    return cell;
}

void DebugPageBase::AddLabel(const std::string& text, const std::string& subText) {
    DebugCell& cell = AddCell(DebugCellKind::Label, text, subText, {});
    // The new cell is the last one, so its index is the size less one. Without a sheet just the
    // record is kept, and Press, Confirm and Type still work on it.
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
}

void DebugPageBase::AddButton(const std::string& text, std::function<void()> onClick, const std::string& subText) {
    DebugCell& cell = AddCell(DebugCellKind::Button, text, subText, std::move(onClick));
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
}

void DebugPageBase::AddSwitch(const std::string& text, bool value, std::function<void(bool)> onChanged,
                              const std::string& subText) {
    DebugCell& cell = AddCell(DebugCellKind::Switch, text, subText, {});
    // Set before the build, which writes ON or OFF from it.
    cell.switchValue = value;
    cell.onSwitch = std::move(onChanged);
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
}

void DebugPageBase::AddInputField(const std::string& text, const std::string& subText, const std::string& initialText,
                                  const std::string& placeholder, DebugInputContentType contentType,
                                  std::function<void(const std::string&)> onChanged) {
    DebugCell& cell = AddCell(DebugCellKind::InputField, text, subText, {});
    cell.placeholder = placeholder;
    cell.contentType = contentType;
    cell.onTextChanged = std::move(onChanged);
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
    // The initial text is shown, not reported as a change.
    if (engine::InputField* field = cell.inputField.Get()) field->SetTextWithoutNotify(initialText);
}

void DebugPageBase::AddEnumPicker(const std::string& text, std::vector<std::string> options, int selected,
                                  std::function<void(int)> onPicked, std::function<void(int)> onConfirmed) {
    DebugCell& cell = AddCell(DebugCellKind::Picker, text, {}, {});
    cell.options = std::move(options);
    // An index outside the list moves to the nearest end: with three options 7 becomes 2 and -1
    // becomes 0. An empty list is kept apart because std::clamp is undefined when the upper bound,
    // here -1, lies below the lower.
    cell.selected = cell.options.empty() ? 0 : std::clamp(selected, 0, static_cast<int>(cell.options.size()) - 1);
    cell.onPicked = std::move(onPicked);
    // Must be set before the build, where its presence decides whether the cell gets a Confirm
    // button.
    cell.onConfirmed = std::move(onConfirmed);
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
}

void DebugPageBase::AddPageLink(const std::string& text, std::function<std::unique_ptr<DebugPageBase>()> makePage) {
    // The factory runs at each press, so following a link twice makes two separate pages.
    // Capturing this is fine for as long as the page lives, as the page owns the cell that holds
    // the callback.
    DebugCell& cell = AddCell(DebugCellKind::PageLink, text, {},
                              [this, makePage = std::move(makePage)] { PushOnSheet(makePage()); });
    if (_sheet) _sheet->BuildCellObject(*this, cell, _cells.size() - 1);
}

// Without a sheet the page passed in is simply destroyed.
void DebugPageBase::PushOnSheet(std::unique_ptr<DebugPageBase> page) {
    if (_sheet) _sheet->PushPage(std::move(page));
}

// Writes the record's state to the value label. Cells without such a label are left alone. The
// option lookup relies on AddEnumPicker and Press keeping the selection within the list.
void DebugPageBase::RefreshValue(DebugCell& cell) {
    engine::Text* value = cell.valueLabel.Get();
    if (!value) return;
    if (cell.kind == DebugCellKind::Switch) value->text = SwitchText(cell.switchValue);
    if (cell.kind == DebugCellKind::Picker && !cell.options.empty()) value->text = cell.options[cell.selected];
}

// Acts on a cell as a tap would, and works without any scene object. An index past the end does
// nothing, and neither do labels and input fields.
void DebugPageBase::Press(std::size_t index) {
    if (index >= _cells.size()) return;
    // Callbacks may add cells or push pages: work on copies, never on a
    // reference into the vector.
    DebugCell& cell = _cells[index];
    switch (cell.kind) {
        case DebugCellKind::Button:
        case DebugCellKind::PageLink: {
            // The copy keeps the function alive while it runs, even if it adds a cell and the
            // vector moves its contents.
            auto onClick = cell.onClick;
            if (onClick) onClick();
            break;
        }
        case DebugCellKind::Switch: {
            // State and label change before the callback, so code called from it already sees the
            // new value.
            cell.switchValue = !cell.switchValue;
            RefreshValue(cell);
            auto onSwitch = cell.onSwitch;
            if (onSwitch) onSwitch(cell.switchValue);
            break;
        }
        case DebugCellKind::Picker: {
            if (cell.options.empty()) break;
            // Steps to the next option and wraps: with three options, 2 goes to (2 + 1) % 3 = 0.
            cell.selected = (cell.selected + 1) % static_cast<int>(cell.options.size());
            RefreshValue(cell);
            auto onPicked = cell.onPicked;
            if (onPicked) onPicked(cell.selected);
            break;
        }
        default: break;
    }
}

// Reports the current selection without changing it. Nothing happens for a cell that is no picker
// or a picker without a confirm callback.
void DebugPageBase::Confirm(std::size_t index) {
    if (index >= _cells.size() || _cells[index].kind != DebugCellKind::Picker) return;
    auto onConfirmed = _cells[index].onConfirmed;
    if (onConfirmed) onConfirmed(_cells[index].selected);
}

// Enters text as a user would. Exactly one of the two branches leads to the callback: a built
// field reports through its own listener, a cell without a field is called directly. Doing both
// would report the text twice.
void DebugPageBase::Type(std::size_t index, const std::string& text) {
    if (index >= _cells.size() || _cells[index].kind != DebugCellKind::InputField) return;
    if (engine::InputField* field = _cells[index].inputField.Get()) {
        field->SetText(text);  // onValueChanged reports it
    } else if (auto onChanged = _cells[index].onTextChanged) {
        onChanged(text);
    }
}

// Drops spaces, tabs and line breaks: "Time Scale" becomes "TimeScale". Page roots are named with
// it too.
std::string DebugSheet::CellObjectName(const std::string& text) {
    std::string name;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') name += c;
    return name;
}

void DebugSheet::Awake() { BuildFrame(); }

// Picks up pages that were pushed while the object was inactive.
void DebugSheet::OnEnable() { StartInitialisers(); }

// Starts the waiting initialisers, or leaves them waiting while the object is inactive. Called on
// every push and on enable.
void DebugSheet::StartInitialisers() {
    if (!sceneObject()->activeInHierarchy()) return;
    // The list is emptied before anything starts, so no entry is started from it a second time.
    // The clear is needed because a moved-from vector has no specified contents.
    auto waiting = std::move(_waitingInitialisers);
    _waitingInitialisers.clear();
    for (DebugPageBase* page : waiting)
        for (const auto& held : _pages)
            if (held.get() == page) StartRoutine(page->Initialize());
}

// Builds the frame once; later calls return at the first line. Awake, Initialize, PushPage and
// Show all call it, so whichever comes first finds a frame to work on.
void DebugSheet::BuildFrame() {
    if (_drawer) return;
    engine::SceneObject* drawer = engine::CreateUIObject("DebugSheetDrawer", sceneObject(), {0.0f, 0.0f}, {1.0f, 0.75f},
                                                         {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* background = drawer->AddComponent<engine::Image>();
    background->color = kDrawerColor;
    background->raycastTarget = true;  // the game under the drawer stays out of reach
    engine::SceneObject* header = engine::CreateUIObject("DebugSheetHeader", drawer, {0.0f, 1.0f}, {1.0f, 1.0f},
                                                         {0.0f, -kHeaderHeight}, {0.0f, 0.0f});
    // The title stays 180 units in from both sides, clear of the buttons, which reach 160 units
    // in.
    engine::SceneObject* titleObject =
        engine::CreateUIObject("DebugSheetTitle", header, {0.0f, 0.0f}, {1.0f, 1.0f}, {180.0f, 0.0f}, {-180.0f, 0.0f});
    _title = AddLabelText(*titleObject, "", 52.0f, engine::TextAnchor::MiddleCenter, kInk, font);
    engine::SceneObject* back =
        engine::CreateUIObject("DebugSheetBack", header, {0.0f, 0.0f}, {0.0f, 1.0f}, {20.0f, 20.0f}, {160.0f, -20.0f});
    AddPressable(*back, kLinkColor)->onClick.Add([this] { PopPage(); });
    AddLabelText(*engine::CreateUIObject("Label", back, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "<", 56.0f,
                 engine::TextAnchor::MiddleCenter, kInk, font);
    _back = back;
    engine::SceneObject* close = engine::CreateUIObject("DebugSheetClose", header, {1.0f, 0.0f}, {1.0f, 1.0f},
                                                        {-160.0f, 20.0f}, {-20.0f, -20.0f});
    AddPressable(*close, kLinkColor)->onClick.Add([this] { Hide(); });
    AddLabelText(*engine::CreateUIObject("Label", close, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 52.0f,
                 engine::TextAnchor::MiddleCenter, kInk, font);
    // Leaves a margin of 24 units at the sides and the bottom, and ends where the header begins.
    _pageParent = engine::CreateUIObject("DebugSheetPages", drawer, {0.0f, 0.0f}, {1.0f, 1.0f}, {24.0f, 24.0f},
                                         {-24.0f, -kHeaderHeight});
    // A page longer than the drawer scrolls, its cells clipped to the drawer.
    _pageParent->AddComponent<engine::RectMask2D>();
    auto* scroll = _pageParent->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    _scroll = scroll;
    _drawer = drawer;
    // Hide may have run before there was a drawer; the flag carries its effect over to here.
    drawer->SetActive(_shown);
    RefreshHeader();
}

void DebugSheet::Initialize(std::unique_ptr<DebugPageBase> firstPage) {
    BuildFrame();
    for (auto& page : _pages)
        if (engine::SceneObject* root = page->Root()) engine::Destroy(root);
    _pages.clear();
    // These are bare pointers to the pages just freed, so they must go too.
    _waitingInitialisers.clear();
    PushPage(std::move(firstPage));
}

// Puts a page on top of the stack. The page below is hidden, not destroyed, so its cells keep
// their state for when it is shown again. A null page is ignored.
void DebugSheet::PushPage(std::unique_ptr<DebugPageBase> page) {
    if (!page) return;
    BuildFrame();
    if (DebugPageBase* below = CurrentPage())
        if (engine::SceneObject* root = below->Root()) root->SetActive(false);
    // Sheet and root come before the initialiser: the Add methods build through the sheet, and the
    // cells are placed under the root.
    page->_sheet = this;
    // The title "Engine Settings" gives "EngineSettingsPage".
    page->_root = engine::CreateUIObject(CellObjectName(page->Title()) + "Page", _pageParent.Get(), {0.0f, 0.0f},
                                         {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Grows downwards: its top, and so its first cell, stays put.
    page->_root->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
    // Taken before the move, which leaves the pointer null. The page itself stays where it is on
    // the heap, so the reference remains good.
    DebugPageBase& added = *page;
    _pages.push_back(std::move(page));
    // Title and scroll content are set now, even if the initialiser still has to wait for the
    // sheet to become active.
    RefreshHeader();
    _waitingInitialisers.push_back(&added);
    StartInitialisers();
}

// Goes back one page. The first page is never removed, so after the pop there is a page left to
// show.
void DebugSheet::PopPage() {
    if (_pages.size() < 2) return;
    if (engine::SceneObject* root = _pages.back()->Root()) engine::Destroy(root);
    // Its routine may still wait; it holds the page, so the page goes after it.
    StopAllRoutines();
    // A page that was never started may still be listed here; it must leave before it is freed.
    std::erase(_waitingInitialisers, _pages.back().get());
    _pages.pop_back();
    if (engine::SceneObject* root = CurrentPage()->Root()) root->SetActive(true);
    RefreshHeader();
}

void DebugSheet::Show() {
    BuildFrame();
    _shown = true;
    if (engine::SceneObject* drawer = _drawer.Get()) drawer->SetActive(true);
}

// Builds nothing. Without a drawer it just records the state, which BuildFrame applies later.
void DebugSheet::Hide() {
    _shown = false;
    if (engine::SceneObject* drawer = _drawer.Get()) drawer->SetActive(false);
}

// Brings title, back button and scrolling in line with the top of the stack; PushPage and PopPage
// call it after changing the stack. With no page the title is empty and nothing scrolls.
void DebugSheet::RefreshHeader() {
    if (engine::Text* title = _title.Get()) title->text = CurrentPage() ? CurrentPage()->Title() : std::string();
    // Hidden under the same condition that makes PopPage refuse.
    if (engine::SceneObject* back = _back.Get()) back->SetActive(_pages.size() > 1);
    // The page shown scrolls, from its top.
    if (engine::ScrollRect* scroll = _scroll.Get()) {
        engine::SceneObject* root = CurrentPage() ? CurrentPage()->Root() : nullptr;
        // Stops the old page's scrolling before the content is swapped, so that it doesn't carry
        // over to the new page.
        scroll->StopMovement();
        scroll->content = root ? root->GetComponent<engine::RectTransform>() : nullptr;
        if (root) root->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    }
    FitCurrentPage();
}

// Checked each frame because cells can be added at any time and the area can change size.
void DebugSheet::LateUpdate() { FitCurrentPage(); }

// Makes the root taller than the visible area by just what the cells need. The root is stretched
// over the area, so its size delta is the extra height. Ten cells take 10 * 142 - 12 = 1408 units;
// in an area 1276 high the overflow is 132. Nine take 1266, fit, and give 0.
void DebugSheet::FitCurrentPage() {
    engine::SceneObject* area = _pageParent.Get();
    DebugPageBase* page = CurrentPage();
    engine::SceneObject* root = page ? page->Root() : nullptr;
    if (!area || !root) return;
    const std::size_t cells = page->Cells().size();
    // The last cell needs no gap below it.
    const float cellsHeight = cells == 0 ? 0.0f : static_cast<float>(cells) * (kCellHeight + kCellGap) - kCellGap;
    const float overflow = std::max(0.0f, cellsHeight - area->GetComponent<engine::RectTransform>()->size().y);
    auto* rect = root->GetComponent<engine::RectTransform>();
    // Runs every frame, so the rect is written to only when the height differs.
    if (rect->sizeDelta().y != overflow) rect->SetSizeDelta({0.0f, overflow});
}

// Builds the scene object for one cell and stores handles to it in the record. The page needs its
// root by now, and the cell's fields must be filled in, since the kind, second line, options and
// confirm callback decide which parts are made.
engine::SceneObject* DebugSheet::BuildCellObject(DebugPageBase& page, DebugCell& cell, std::size_t index) {
    // A repeated text within the page gets 2, 3, ... after its name.
    const std::string base = CellObjectName(cell.text);
    int repeat = 1;
    // Names are compared with whitespace removed, so "Save All" and "SaveAll" count as repeats;
    // the second is named "SaveAll2".
    for (std::size_t i = 0; i < index; ++i)
        if (CellObjectName(page._cells[i].text) == base) ++repeat;
    const std::string name = repeat == 1 ? base : base + std::to_string(repeat);
    // Rows run downwards from the root's top: index 0 starts at 0, index 2 at -284 and ends at
    // -414.
    const float top = -static_cast<float>(index) * (kCellHeight + kCellGap);
    engine::SceneObject* object =
        engine::CreateUIObject(name, page.Root(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, top - kCellHeight}, {0.0f, top});
    cell.object = object;
    const bool pressable = cell.kind != DebugCellKind::Label && cell.kind != DebugCellKind::InputField;
    if (pressable) {
        engine::Button* button = AddPressable(*object, cell.kind == DebugCellKind::PageLink ? kLinkColor : kCellColor);
        // Holds the index, not the cell: adding cells can move them in memory, but an index stays
        // right as cells are appended.
        button->onClick.Add([&page, index] { page.Press(index); });
    } else {
        object->AddComponent<engine::Image>()->color = kCellColor;
    }
    const bool twoLines = !cell.subText.empty();
    // An input field takes the right half of the row, so the text gets the left half; otherwise it
    // gets three quarters.
    const float textRight = cell.kind == DebugCellKind::InputField ? 0.5f : 0.75f;
    engine::SceneObject* textObject = engine::CreateUIObject("Text", object, {0.0f, twoLines ? 0.45f : 0.0f},
                                                             {textRight, 1.0f}, {28.0f, 0.0f}, {-12.0f, 0.0f});
    // The mark for a link goes into the shown text alone; the object's name and the repeat count
    // use the plain text.
    AddLabelText(*textObject, cell.text + (cell.kind == DebugCellKind::PageLink ? "  >" : ""), 40.0f,
                 engine::TextAnchor::MiddleLeft, kInk, font);
    if (twoLines) {
        engine::SceneObject* subObject =
            engine::CreateUIObject("SubText", object, {0.0f, 0.0f}, {textRight, 0.45f}, {28.0f, 0.0f}, {-12.0f, 0.0f});
        AddLabelText(*subObject, cell.subText, 30.0f, engine::TextAnchor::MiddleLeft, kSubInk, font);
    }
    const bool confirmable = cell.kind == DebugCellKind::Picker && cell.onConfirmed;
    if (cell.kind == DebugCellKind::Switch || cell.kind == DebugCellKind::Picker) {
        // A confirmable picker keeps its right end for the confirm button.
        const float shift = confirmable ? -200.0f : 0.0f;
        // For a confirmable picker the value ends 228 units from the right edge, 28 short of the
        // Confirm button, which starts at 200.
        engine::SceneObject* valueObject =
            engine::CreateUIObject("Value", object, {0.75f, 0.0f}, {1.0f, 1.0f}, {shift, 0.0f}, {shift - 28.0f, 0.0f});
        cell.valueLabel = AddLabelText(*valueObject, "", 40.0f, engine::TextAnchor::MiddleRight, kInk, font);
        // The label was made empty; this puts the first ON, OFF or option into it.
        page.RefreshValue(cell);
    }
    if (confirmable) {
        engine::SceneObject* confirm =
            engine::CreateUIObject("Confirm", object, {1.0f, 0.0f}, {1.0f, 1.0f}, {-200.0f, 16.0f}, {-20.0f, -16.0f});
        // A button of its own, so confirming goes to Confirm and doesn't step the selection as
        // Press does.
        AddPressable(*confirm, kLinkColor)->onClick.Add([&page, index] { page.Confirm(index); });
        AddLabelText(*engine::CreateUIObject("Label", confirm, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Confirm", 36.0f,
                     engine::TextAnchor::MiddleCenter, kInk, font);
    }
    if (cell.kind == DebugCellKind::InputField) {
        engine::SceneObject* fieldObject =
            engine::CreateUIObject("Field", object, {0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 16.0f}, {-20.0f, -16.0f});
        auto* background = fieldObject->AddComponent<engine::Image>();
        background->color = kFieldColor;
        background->raycastTarget = true;
        auto* field = fieldObject->AddComponent<engine::InputField>();
        field->targetGraphic = background;
        engine::SceneObject* shownObject =
            engine::CreateUIObject("FieldText", fieldObject, {0, 0}, {1, 1}, {16, 0}, {-16, 0});
        field->textComponent =
            AddLabelText(*shownObject, "", 36.0f, engine::TextAnchor::MiddleLeft, kFieldInk, font);
        engine::SceneObject* hintObject =
            engine::CreateUIObject("Placeholder", fieldObject, {0, 0}, {1, 1}, {16, 0}, {-16, 0});
        field->placeholder = AddLabelText(*hintObject, cell.placeholder, 36.0f, engine::TextAnchor::MiddleLeft,
                                          kSubInk, font);
        // Looks the callback up when the text changes and runs a copy, since the callback may add
        // cells and so move the one it came from.
        field->onValueChanged.Add([&page, index](const std::string& text) {
            auto onChanged = page._cells[index].onTextChanged;
            if (onChanged) onChanged(text);
        });
        // AddInputField needs this handle right after the build to set the first text. The
        // listener is already attached by then, which is why it sets that text without notifying.
        // Type uses the handle as well.
        cell.inputField = field;
    }
    return object;
}

}  // namespace lexiburst
