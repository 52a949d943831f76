/*
 * Adds verbs to the input script that drive and inspect the running game by object name or board
 * cell. Each verb is a pair: a check that judges the words alone and returns a complaint, or an
 * empty string to accept them, and a run that works on the live scene. A run returns the touches
 * to play, or none, and reports failure through `error`. The runs index and unwrap their words
 * without testing them again, so each relies on its check having accepted the same words. Most
 * lookups go through FindOneNamed, which insists on a single active match.
 */
#include "app/script_verbs.h"

#include "app/app_options.h"
#include "app/layout_check.h"
#include "app/screen_shape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/camera/camera.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "host_bridge/host/host_builder.h"
#include "mechanics/ftue/ftue_events.h"

namespace lexiburst::app {

namespace {

struct CellName {
    int row = 0;
    int column = 0;
};

// Accepts a whole string of digits only. "12" gives 12, while an empty string, "3a", " 3", "-1"
// and a number too large for int all give nothing.
std::optional<int> Index(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Splits at the first comma: "2,3" is row 2, column 3, and "1,2,3" fails because "2,3" is not an
// index. Whether the cell exists is left to RunTrace, which has the board.
std::optional<CellName> ParseCell(const std::string& word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto row = Index(std::string_view(word).substr(0, comma));
    const auto column = Index(std::string_view(word).substr(comma + 1));
    if (!row || !column) return std::nullopt;
    return CellName{*row, *column};
}

std::string CheckTrace(const std::vector<std::string>& words) {
    if (words.empty()) return "trace needs the cells to drag through, as row,column (from 0,0 at the top left)";
    for (const std::string& word : words)
        if (!ParseCell(word)) return "the cell \"" + engine::EscapeForLog(word) + "\" is not row,column";
    return {};
}

// Turns the cells into one drag: a touch down on the first, a move to each later one and a release
// on the last. Three cells give frames 0, 2 and 3, then the release on frame 4. It is all or
// nothing, since a cell off the board returns no touches, even for the cells before it.
std::vector<engine::ScriptTouch> RunTrace(const std::vector<std::string>& words, std::string& error) {
    const BoardManager* board = BoardManager::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!board || board->Rows() == 0 || !camera) {
        error = "there is no board to trace on";
        return {};
    }
    std::vector<engine::ScriptTouch> touches;
    for (const std::string& word : words) {
        // Unwrapped without a test, because CheckTrace has parsed every word.
        const CellName name = *ParseCell(word);
        const TileCell* cell = board->GetCell(name.row, name.column);
        if (!cell || !cell->sceneObject()) {
            error = "the cell " + word + " is not on the " + std::to_string(board->Rows()) + " x " +
                    std::to_string(board->Columns()) + " board";
            return {};
        }
        const engine::Vector2 at = camera->WorldToScreenPoint(cell->sceneObject()->transform().position()).xy();
        // The finger rests a frame on the first cell: the board picks a cell
        // up from a held or moving finger, not from the touch that begins.
        const auto offset = touches.empty() ? 0LL : static_cast<long long>(touches.size()) + 1;
        touches.push_back({offset, 0, touches.empty() ? engine::TouchPhase::Began : engine::TouchPhase::Moved, at});
    }
    // Copies the last touch, so the finger lifts where it stopped. This needs at least one touch,
    // which CheckTrace ensures by refusing an empty list.
    engine::ScriptTouch release = touches.back();
    release.frameOffset += 1;
    release.phase = engine::TouchPhase::Ended;
    touches.push_back(release);
    return touches;
}

// Walks the tree depth first and collects every match, including one nested inside another of the
// same name. An inactive object ends its branch, as nothing below it can be active in the
// hierarchy. Requiring a RectTransform leaves out world objects that share the name.
void CollectNamed(engine::SceneObject& object, const std::string& name, std::vector<engine::SceneObject*>& found) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == name && object.GetComponent<engine::RectTransform>()) found.push_back(&object);
    for (engine::SceneObject* child : object.children()) CollectNamed(*child, name, found);
}

// The names of the active objects a finger can press (buttons, toggles),
// each once, sorted: what a tap that found nothing could have meant.
void CollectPressable(engine::SceneObject& object, std::vector<std::string>& names) {
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<engine::Selectable>() && object.GetComponent<engine::RectTransform>())
        names.push_back(object.name());
    for (engine::SceneObject* child : object.children()) CollectPressable(*child, names);
}

std::string ActivePressableNames() {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects()) CollectPressable(*root, names);
    // Sorting comes first because std::unique only drops duplicates that stand next to each other.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty()) return "no button is active";
    std::string listed = "the active buttons are";
    for (std::size_t i = 0; i < names.size(); ++i) listed += (i ? ", " : " ") + engine::EscapeForLog(names[i]);
    return listed;
}

std::string CheckTap(const std::vector<std::string>& words) {
    return words.size() == 1 ? std::string() : std::string("tap needs the name of one UI object");
}

// The one active UI object of that name; null, with the error, for none or several.
engine::SceneObject* FindOneNamed(const std::string& name, std::string& error) {
    std::vector<engine::SceneObject*> found;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects()) CollectNamed(*root, name, found);
    const std::string shown = "\"" + engine::EscapeForLog(name) + "\"";
    // Several matches fail just as none does, so a script cannot act on whichever came first. Only
    // the empty case lists the pressable names, since there the name itself may be wrong.
    if (found.size() != 1) {
        error = found.empty() ? "no active UI object is named " + shown + "; " + ActivePressableNames()
                              : std::to_string(found.size()) + " active UI objects are named " + shown;
        return nullptr;
    }
    return found.front();
}

// Presses and releases at the centre of the object's box, one frame apart. Only the screen point
// is passed on, not the object.
std::vector<engine::ScriptTouch> RunTap(const std::vector<std::string>& words, std::string& error) {
    engine::SceneObject* object = FindOneNamed(words[0], error);
    if (!object) return {};
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre however the box is rotated or
    // scaled: (100, 200) and (300, 260) give (200, 230).
    const engine::Vector3 center = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = engine::CanvasOf(object);
    // An object outside any canvas is converted with a null camera, as is one whose canvas has no
    // event camera.
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, center);
    return {{0, 0, engine::TouchPhase::Began, at}, {1, 0, engine::TouchPhase::Ended, at}};
}

std::string CheckRead(const std::vector<std::string>& words) {
    return words.empty() ? std::string("read needs the name of one UI object, then optionally the text it must show")
                         : std::string();
}

// The texts of the object and of its active descendants, in order, each
// once even when empty, joined by " | ".
void CollectTexts(const engine::SceneObject& object, std::string& shown, bool& first) {
    // The separator depends on `first`, not on `shown` being empty, so an empty leading text still
    // counts: the texts "" and "5" read as " | 5". A disabled text is left out, but the children
    // of its object are still visited.
    if (!object.activeInHierarchy()) return;
    if (const auto* text = object.GetComponent<engine::Text>(); text && text->enabled()) {
        shown += (first ? "" : " | ") + text->text;
        first = false;
    }
    for (const engine::SceneObject* child : object.children()) CollectTexts(*child, shown, first);
}

// Logs what the one active UI object of that name shows; with more words, a
// text that does not hold them (joined by blanks) stops the script.
std::vector<engine::ScriptTouch> RunRead(const std::vector<std::string>& words, std::string& error) {
    engine::SceneObject* object = FindOneNamed(words[0], error);
    if (!object) return {};
    std::string shown;
    bool first = true;
    CollectTexts(*object, shown, first);
    const std::string name = engine::EscapeForLog(words[0]);
    engine::Log::Info("[Script] " + name + " reads \"" + engine::EscapeForLog(shown) + "\"");
    std::string expected;
    for (std::size_t i = 1; i < words.size(); ++i) expected += (i > 1 ? " " : "") + words[i];
    // The match is a substring, so "12" is found in "Level 12". With no words after the name,
    // `expected` is empty and found at once, which makes the verb only log.
    if (shown.find(expected) == std::string::npos)
        error = "\"" + name + "\" reads \"" + engine::EscapeForLog(shown) + "\", not \"" +
                engine::EscapeForLog(expected) + "\"";
    return {};
}

std::string CheckAbsent(const std::vector<std::string>& words) {
    return words.size() == 1 ? std::string() : std::string("absent needs the name of one UI object");
}

// Stops the script while any active UI object has that name.
std::vector<engine::ScriptTouch> RunAbsent(const std::vector<std::string>& words, std::string& error) {
    // Collects the matches directly instead of calling FindOneNamed, because here finding none is
    // the success.
    std::vector<engine::SceneObject*> found;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects()) CollectNamed(*root, words[0], found);
    const std::string name = engine::EscapeForLog(words[0]);
    if (found.empty())
        engine::Log::Info("[Script] No active UI object is named \"" + name + "\"");
    else
        error = std::to_string(found.size()) + " active UI object" + (found.size() == 1 ? " is" : "s are") +
                " named \"" + name + "\"";
    return {};
}

constexpr std::array<std::pair<const char*, HandAnchor>, 10> kHandAnchors{{
    {"None", HandAnchor::None},
    {"TopLeft", HandAnchor::TopLeft},
    {"TopMiddle", HandAnchor::TopMiddle},
    {"TopRight", HandAnchor::TopRight},
    {"Left", HandAnchor::Left},
    {"Middle", HandAnchor::Middle},
    {"Right", HandAnchor::Right},
    {"BottomLeft", HandAnchor::BottomLeft},
    {"BottomMiddle", HandAnchor::BottomMiddle},
    {"BottomRight", HandAnchor::BottomRight},
}};

// The match is exact and case-sensitive: "TopLeft" is found, "topleft" is not.
std::optional<HandAnchor> ParseHandAnchor(const std::string& word) {
    for (const auto& [name, anchor] : kHandAnchors)
        if (word == name) return anchor;
    return std::nullopt;
}

std::string CheckHint(const std::vector<std::string>& words) {
    // The anchor is parsed only once there are two words, so words[1] is never read past the end.
    if (words.empty() || words.size() > 2 || (words.size() == 2 && !ParseHandAnchor(words[1])))
        return "hint needs the name of one UI object, then optionally where the hand points (TopLeft ... "
               "BottomRight)";
    return {};
}

// Shows a tutorial hint on the named object by raising the game's own event. Without a second word
// the hand fields keep the defaults of FtueData.
std::vector<engine::ScriptTouch> RunHint(const std::vector<std::string>& words, std::string& error) {
    engine::SceneObject* object = FindOneNamed(words[0], error);
    if (!object) return {};
    auto data = std::make_shared<FtueData>();
    data->sourceObject = object;
    if (words.size() == 2) {
        data->useHand = true;
        data->handAnchor = *ParseHandAnchor(words[1]);
    }
    FtueEvents::ShowFtue.Raise(std::move(data));
    return {};
}

std::string CheckScreenshot(const std::vector<std::string>& words) {
    return words.size() == 1 ? std::string() : std::string("screenshot needs one file to write the PNG to");
}

std::string CheckResize(const std::vector<std::string>& words) {
    int width = 0, height = 0;
    // ParseWindowSize fills width and height, which are dropped here; the run parses the word
    // again to get them.
    if (words.size() != 1 || !ParseWindowSize(words[0], width, height))
        return "resize needs one size WIDTHxHEIGHT in pixels (1 to 8192)";
    return {};
}

std::string CheckLayoutWords(const std::vector<std::string>& words) {
    return words.size() >= 2 ? std::string()
                             : std::string("check-layout needs the names of two or more UI objects (or Board)");
}

// The named elements of the screen must lie inside the safe area and clear
// of each other, measured from their laid-out boxes, not from a picture.
std::vector<engine::ScriptTouch> RunCheckLayout(const std::vector<std::string>& words, std::string& error) {
    std::vector<LaidOutBox> boxes;
    for (const std::string& name : words) {
        std::optional<engine::Rect> box;
        // The word Board always means the game board, so a UI object with that name cannot be
        // measured by this verb.
        if (name == "Board") {
            box = BoardBoxOnScreen();
            if (!box) error = "there is no board to lay out";
        } else if (engine::SceneObject* object = FindOneNamed(name, error)) {
            box = DrawnBoxOf(*object);
            if (!box) error = "\"" + engine::EscapeForLog(name) + "\" draws nothing";
        }
        // Covers every way of having no box: no board, no single object of that name, or an object
        // that draws nothing. The branches above have set the error by now, and the first failure
        // ends the check.
        if (!box) return {};
        boxes.push_back({name, *box});
    }
    const std::string size = std::to_string(engine::Screen::width) + "x" + std::to_string(engine::Screen::height);
    // An empty string means the layout passed. The boxes are in the order of the script's words,
    // and the log lists them in that order.
    const std::string problem = CheckLayout(boxes, engine::SafeArea::Get());
    if (!problem.empty()) {
        error = "layout at " + size + ": " + problem;
        return {};
    }
    std::string listed;
    for (const LaidOutBox& element : boxes) listed += (listed.empty() ? "" : ", ") + element.name;
    engine::Log::Info("[Script] Layout at " + size + " (" +
                      (CurrentScreenShape() == ScreenShape::Landscape ? "landscape" : "portrait") + "): " + listed +
                      " on screen, none over another");
    return {};
}

}  // namespace

// Either request may be empty, in which case its verb is still registered but reports that it
// cannot run. A request's own result becomes the verb's error, so it returns an empty string on
// success.
void RegisterScriptVerbs(ScreenshotRequest screenshot, ResizeRequest resize) {
    engine::InputScript::RegisterVerb("trace", {CheckTrace, RunTrace});
    engine::InputScript::RegisterVerb("tap", {CheckTap, RunTap});
    engine::InputScript::RegisterVerb("hint", {CheckHint, RunHint});
    engine::InputScript::RegisterVerb("read", {CheckRead, RunRead});
    engine::InputScript::RegisterVerb("absent", {CheckAbsent, RunAbsent});
    // The request is captured by value, because the verb runs long after this function's
    // parameters are gone.
    auto runScreenshot = [screenshot](const std::vector<std::string>& words, std::string& error) {
        error = screenshot ? screenshot(words[0])
                           : std::string("screenshot needs the frames drawn: run in a window, or with --screenshot");
        return std::vector<engine::ScriptTouch>{};
    };
    engine::InputScript::RegisterVerb("screenshot", {CheckScreenshot, runScreenshot});
    auto runResize = [resize](const std::vector<std::string>& words, std::string& error) {
        int width = 0, height = 0;
        // The result is ignored, as CheckResize has already accepted this word.
        ParseWindowSize(words[0], width, height);
        error = resize ? resize(width, height) : std::string("resize has no screen to resize");
        return std::vector<engine::ScriptTouch>{};
    };
    engine::InputScript::RegisterVerb("resize", {CheckResize, runResize});
    engine::InputScript::RegisterVerb("check-layout", {CheckLayoutWords, RunCheckLayout});
    // Ends the run as closing the window does, so a check that has seen what
    // it came for need not wait out a --frames bound set for a slow machine.
    auto checkQuit = [](const std::vector<std::string>& words) {
        return words.empty() ? std::string() : std::string("quit takes nothing after it");
    };
    auto runQuit = [](const std::vector<std::string>&, std::string&) {
        engine::Log::Info("[Script] Quitting");
        engine::Application::Quit();
        return std::vector<engine::ScriptTouch>{};
    };
    engine::InputScript::RegisterVerb("quit", {checkQuit, runQuit});
    // No control of the game opens the support desk; checks reach its
    // screens through the host, as the game's code would.
    auto checkSupport = [](const std::vector<std::string>& words) {
        return words.size() == 1 && (words[0] == "ticket" || words[0] == "help-centre")
                   ? std::string()
                   : std::string("support takes \"ticket\" or \"help-centre\"");
    };
    auto runSupport = [](const std::vector<std::string>& words, std::string& error) {
        HostBuilder* builder = HostBuilder::Instance();
        // Each link may be missing, so the builder, its host and the manager are tested in turn
        // before use.
        const auto manager = builder && builder->Host() ? builder->Host()->ZendeskManager() : nullptr;
        if (!manager) {
            error = "support needs the host built";
        } else if (words[0] == "ticket") {
            // The call is started and let go: the script does not wait for the screen, and a later
            // failure does not reach `error`.
            manager->OpenSupportTicket().Forget();
        } else {
            manager->OpenHelpCenter().Forget();
        }
        return std::vector<engine::ScriptTouch>{};
    };
    engine::InputScript::RegisterVerb("support", {checkSupport, runSupport});
}

}  // namespace lexiburst::app
