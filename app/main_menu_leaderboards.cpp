/*
 * Builds the leaderboards tab of the main menu: headings, global and local lists, a league view
 * with its tier path and countdown, a lock screen, a first-visit explanation and a debug line. The
 * builders create objects and store references in the panel controller and the lists controller,
 * which do the work later; rows and league nodes are passed as prefabs with builder functions.
 * Opening the tab raises an event whose handler initialises the panel, shows it and logs the
 * lists, in that order. Callbacks that may outlast their targets hold engine::Ref and check it
 * before use.
 */
#include "app/main_menu_leaderboards.h"

#include <string>
#include <vector>

#include "engine/media/lazy_sprite_atlas.h"
#include "app/board_art.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_ctrl.h"
#include "foundation/widgets/gradient4.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_base_recyclable_scroll_rect_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_debug_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_ftue_info_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_debug_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_scroll_rect_parent_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_surfacing_flow_item_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboards_league_countdown_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboards_ui_panel_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/league_node_path_ctrl.h"
#include "meta/main_menu/main_menu_content_ctrl.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst::app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Color kBackground{0.13f, 0.16f, 0.27f, 1.0f};
constexpr Color kDark{0.17f, 0.19f, 0.3f, 1.0f};
constexpr Color kHighlight{1.0f, 0.83f, 0.3f, 1.0f};
constexpr Color kUnselectedCover{0.05f, 0.06f, 0.12f, 0.45f};
// Serves both as the row's own size and as the cell size given to the scroll view. The two must
// agree, or recycled rows would overlap or drift apart.
constexpr float kRowHeight = 118.0f;
constexpr float kListWidth = 1000.0f;
constexpr float kNodeSize = 150.0f;

// One atlas shared by the builders here. As a function-local static it is constructed on the first
// call, so the atlas name is not read during static initialisation.
engine::LazySpriteAtlas& LeaderboardsArt() {
    static engine::LazySpriteAtlas atlas{LeaderboardLeagueTierVisualData::SpriteAtlas};
    return atlas;
}

// Sets the face colour alone; the rest of the profile keeps its defaults.
TextColorProfile FaceColour(const char* colour) {
    TextColorProfile profile;
    profile.faceColor = SerializableColor(colour);
    return profile;
}

// One heading: its button, a bar under it while chosen and a shade over it
// while not.
LeaderboardHeadingButtonGroup Heading(SceneObject& row, const std::string& name, const std::string& label, float left,
                                      float right, float textSize) {
    // left and right are fractions of the row. The 10 unit inset on either side puts 20 units
    // between two headings that meet at 0.5.
    SceneObject* object = ui::Rect(name, &row, {left, 0.0f}, {right, 1.0f}, {10.0f, 8.0f}, {-10.0f, -8.0f});
    LeaderboardHeadingButtonGroup group;
    group.button = ui::AddButton(*object, label, textSize, UiArt::Get("button_blue"));
    SceneObject* bar = ui::Rect(name + "Selected", object, {0.08f, 0.0f}, {0.92f, 0.0f}, {0.0f, -8.0f}, {0.0f, 2.0f});
    ui::AddImage(*bar, kHighlight);
    SceneObject* shade = ui::Fill(name + "Unselected", object);
    ui::AddImage(*shade, kUnselectedCover);
    // Both markers are left active here. Whoever owns the group has to show one and hide the
    // other; until then the heading looks chosen and unchosen at once.
    group.selectedObjects = {bar};
    group.unselectedObjects = {shade};
    return group;
}

// A row of a list: frame (tinted by its gradient), rank, avatar, name and
// stars, with the bot read-out for tuning over it.
void BuildRow(SceneObject& object) {
    // Builder for a row prefab, so it adds the RectTransform itself. Across the 1000 units lie the
    // rank (20 to 120), avatar (130 to 222), name (245 to 770), star (785 to 849) and star count
    // (855 to 970); widening one means moving its neighbours.
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kListWidth, kRowHeight});
    auto* cell = object.AddComponent<LeaderboardRecyclableCellCtrl>();
    // The margin of 6 is what separates rows: cells are stacked without spacing, so two
    // neighbouring frames end up 12 apart.
    SceneObject* frame = ui::Fill("RowFrame", &object, 6.0f);
    cell->background = ui::AddImage(*frame, Color::white(), LeaderboardsArt().Get("row_plain"));
    cell->backgroundGradient = frame->AddComponent<Gradient4>();
    cell->defaultFrame = LeaderboardsArt().Get("row_plain");
    cell->playerFrame = LeaderboardsArt().Get("row_player");
    // The order carries meaning: gold, silver, bronze, from first place down.
    cell->topPlacementFrames = {LeaderboardsArt().Get("row_gold"), LeaderboardsArt().Get("row_silver"),
                                LeaderboardsArt().Get("row_bronze")};
    cell->defaultNameTextProfile = FaceColour("#2B3049");
    cell->defaultRankTextProfile = FaceColour("#5A6380");
    cell->playerNameTextProfile = FaceColour("#1E4D24");
    cell->playerRankTextProfile = FaceColour("#1E4D24");

    SceneObject* rank = ui::Rect("Rank", &object, {0.0f, 0.0f}, {0.0f, 1.0f}, {20.0f, 0.0f}, {120.0f, 0.0f});
    cell->rankLabel = ui::AddText(*rank, "", 46.0f);
    SceneObject* avatar = ui::Rect("Avatar", &object, {0.0f, 0.5f}, {0.0f, 0.5f}, {130.0f, -46.0f}, {222.0f, 46.0f});
    engine::Image* picture = ui::AddImage(*avatar, Color::white());
    picture->preserveAspect = true;
    cell->profilePicture = picture;
    SceneObject* name = ui::Rect("Name", &object, {0.0f, 0.0f}, {1.0f, 1.0f}, {245.0f, 0.0f}, {-230.0f, 0.0f});
    cell->nameLabel = ui::AddText(*name, "", 42.0f, engine::TextAnchor::MiddleLeft);
    SceneObject* star = ui::Rect("Star", &object, {1.0f, 0.5f}, {1.0f, 0.5f}, {-215.0f, -32.0f}, {-151.0f, 32.0f});
    ui::AddImage(*star, Color::white(), BoardArt::Get("star"))->preserveAspect = true;
    SceneObject* stars = ui::Rect("Stars", &object, {1.0f, 0.0f}, {1.0f, 1.0f}, {-145.0f, 0.0f}, {-30.0f, 0.0f});
    engine::Text* starsText = ui::AddText(*stars, "", 44.0f, engine::TextAnchor::MiddleLeft);
    starsText->color = kDark;
    cell->starsLabel = starsText;

    // Created after the other parts so that it covers them when it is switched on.
    SceneObject* debug = ui::Fill("RowDebug", &object);
    ui::AddImage(*debug, Color{0.0f, 0.0f, 0.0f, 0.7f});
    engine::Text* debugText = ui::AddText(*ui::Fill("RowDebugText", debug, 8.0f), "", 16.0f, engine::TextAnchor::UpperLeft);
    debugText->wordWrap = true;
    debug->SetActive(false);
    // Sits on the row and not on the debug object, which starts inactive; from here the controller
    // can still switch that object on.
    auto* readOut = object.AddComponent<LeaderboardRecyclableCellDebugCtrl>();
    readOut->cell = cell;
    readOut->debugObject = debug;
    readOut->debugText = debugText;
}

// A list of rows that recycles the rows scrolled out of view.
LeaderboardBaseRecyclableScrollRectCtrl* BuildList(const std::string& name, SceneObject& parent, float top,
                                                   float bottom) {
    // top and bottom are offsets from the parent's own edges: -110 and 20 leave 110 units free
    // above the list and 20 below. The width is fixed and centred, so it does not follow the
    // parent.
    SceneObject* view = ui::Rect(name, &parent, {0.5f, 0.0f}, {0.5f, 1.0f}, {-kListWidth / 2.0f, bottom},
                                 {kListWidth / 2.0f, top});
    ui::AddImage(*view, Color{0.0f, 0.0f, 0.0f, 0.18f})->raycastTarget = true;
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<RecyclableScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Starts with no height, hanging from the top of the view; its final height depends on how
    // many rows there are, which is not known yet.
    SceneObject* content = ui::Rect("Content", view, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    scroll->content = content->GetComponent<engine::RectTransform>();
    // The prefab name is derived from the list's, such as GlobalListRow, so rows of different
    // lists can be told apart in the scene.
    scroll->PrototypeCell = engine::Prefab{name + "Row", BuildRow};
    scroll->cellSize = {kListWidth, kRowHeight};
    auto* list = view->AddComponent<LeaderboardBaseRecyclableScrollRectCtrl>();
    list->scrollRect = scroll;
    return list;
}

// A tier on the league path: its badge, grown while it is the player's, and
// the link to the next tier.
void BuildLeagueNode(SceneObject& object) {
    // Must stay in step with the path's spacing of 80, because the links below are cut to bridge
    // that gap.
    object.AddComponent<engine::RectTransform>()->SetSizeDelta({kNodeSize, kNodeSize});
    auto* node = object.AddComponent<LeagueNodePathCtrl>();
    node->focusedScale = {1.25f, 1.25f, 1.0f};
    // Runs from 10 units inside this node to 100 beyond its edge. With a gap of 80 it reaches 20
    // units into the next node, so no break shows between them.
    SceneObject* next = ui::Rect("PathNext", &object, {1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, -8.0f}, {100.0f, 8.0f});
    ui::AddImage(*next, Color{0.85f, 0.85f, 0.9f, 1.0f});
    node->pathNextParent = next;
    // Has no image: the visible link on this side is the PathNext of the tier before. The object
    // still exists so that the controller has something to refer to.
    SceneObject* previous = ui::Rect("PathPrevious", &object, {0.0f, 0.5f}, {0.0f, 0.5f}, {-100.0f, -8.0f}, {10.0f, 8.0f});
    node->pathPreviousParent = previous;
    // Added after the links so that the badge covers their inner ends.
    SceneObject* content = ui::Fill("Content", &object);
    engine::Image* icon = ui::AddImage(*content, Color::white());
    icon->preserveAspect = true;
    node->content = content;
    node->icon = icon;
}

// Writes to the log what the league shows each time it comes into view, so
// a scripted run can tell what its screenshots hold.
class LeagueShownLogCtrl : public engine::Behaviour {
public:
    engine::Ref<LeaderboardLeagueDisplayCtrl> display;
    engine::Ref<engine::Text> countdown;

protected:
    void LateUpdate() override {
        const bool visible = sceneObject()->activeInHierarchy();
        // Acts on a change of visibility and not on every frame, so staying in view does not
        // repeat the line.
        if (visible == _visible) return;
        _visible = visible;
        const LeaderboardLeagueDisplayCtrl* shown = display.Get();
        const engine::Text* title = shown ? shown->titleText.Get() : nullptr;
        if (!visible || !title) return;
        // A missing countdown merely leaves the time blank, whereas a missing display or title has
        // already ended the call above.
        const engine::Text* left = countdown.Get();
        engine::Log::Info("[MainMenu] League shown: " + title->text + ", " + std::to_string(shown->nodes().size()) +
                          " tiers, " + (left ? left->text : std::string()) + " left");
    }

private:
    bool _visible = false;
};

// Fills in the league's share of both controllers: the display on the panel and the league list on
// lists. The parts are stacked from the top: title to -140, path from -150 to -320, countdown from
// -330 to -400, and the list from -410 down.
void BuildLeague(LeaderboardsUiPanelCtrl& panel, SceneObject& league, LeaderboardRecyclableScrollRectParentCtrl& lists) {
    auto* display = league.AddComponent<LeaderboardLeagueDisplayCtrl>();
    SceneObject* banner = ui::Rect("LeagueTitle", &league, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -140.0f}, {-40.0f, -10.0f});
    ui::AddImage(*banner, Color::white(), UiArt::Get("panel"));
    display->titleGradient = banner->AddComponent<Gradient4>();
    SceneObject* icon = ui::Rect("LeagueIcon", banner, {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, -60.0f}, {150.0f, 60.0f});
    engine::Image* iconImage = ui::AddImage(*icon, Color::white());
    iconImage->preserveAspect = true;
    display->tierIcon = iconImage;
    SceneObject* title = ui::Rect("LeagueTitleText", banner, {0.0f, 0.0f}, {1.0f, 1.0f}, {170.0f, 0.0f}, {-20.0f, 0.0f});
    engine::Text* titleText = ui::AddText(*title, "", 64.0f, engine::TextAnchor::MiddleLeft);
    titleText->color = kDark;
    display->titleText = titleText;

    SceneObject* path = ui::Rect("LeaguePath", &league, {0.5f, 1.0f}, {0.5f, 1.0f}, {-460.0f, -320.0f}, {460.0f, -150.0f});
    // Places the nodes without resizing them. Four tiers need 4 * 150 + 3 * 80 = 840 of the 920
    // units; five would need 1070 and run past both ends. A badge grown by 1.25 is 187.5 high, and
    // around the path's centre at -235 it spans -141.25 to -328.75, just between title and
    // countdown.
    auto* layout = path->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 80.0f;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    display->pathParent = path;
    display->nodePrefab = engine::Prefab{"LeagueNode", BuildLeagueNode};
    panel.leagueDisplay = display;

    SceneObject* countdown = ui::Rect("LeagueCountdown", &league, {0.5f, 1.0f}, {0.5f, 1.0f}, {-300.0f, -400.0f},
                                      {300.0f, -330.0f});
    auto* countdownCtrl = countdown->AddComponent<LeaderboardsLeagueCountdownCtrl>();
    SceneObject* clock = ui::Rect("LeagueClock", countdown, {0.0f, 0.5f}, {0.0f, 0.5f}, {60.0f, -36.0f}, {132.0f, 36.0f});
    ui::AddImage(*clock, Color::white(), LeaderboardsArt().Get("clock"))->preserveAspect = true;
    SceneObject* left = ui::Rect("LeagueTimeLeft", countdown, {0.0f, 0.0f}, {1.0f, 1.0f}, {150.0f, 0.0f}, {0.0f, 0.0f});
    countdownCtrl->countdownText = ui::AddText(*left, "", 46.0f, engine::TextAnchor::MiddleLeft);
    // The controller gets the clock and the text as a pair and stays on their parent, so hiding
    // both would not switch off its own object.
    countdownCtrl->objects = {clock, left};

    lists.leagueLeaderboardScrollRect = BuildList("LeagueList", league, -410.0f, 20.0f);
    // Added once the countdown text exists, since it copies that reference from the countdown
    // controller.
    auto* log = league.AddComponent<LeagueShownLogCtrl>();
    log->display = display;
    log->countdown = countdownCtrl->countdownText;
}

// The lock over everything while the leaderboards are not open yet: the
// level they open at.
void BuildLocked(LeaderboardsUiPanelCtrl& panel, SceneObject& root) {
    SceneObject* locked = ui::Fill("LeaderboardsLocked", &root);
    ui::AddImage(*locked, kBackground)->raycastTarget = true;
    SceneObject* lock = ui::Centered("LeaderboardsLock", locked, {220.0f, 220.0f}, {0.0f, 200.0f});
    ui::AddImage(*lock, Color::white(), LeaderboardsArt().Get("lock"))->preserveAspect = true;
    ui::AddText(*ui::Centered("LockedNote", locked, {900.0f, 80.0f}, {0.0f, 10.0f}), "Leaderboards open at level", 44.0f);
    engine::Text* level = ui::AddText(*ui::Centered("LockedLevel", locked, {400.0f, 120.0f}, {0.0f, -90.0f}), "", 96.0f);
    level->color = kHighlight;
    // Nothing here decides whether the lock shows; it is left active and handed to the panel.
    panel.lockedObjects = {locked};
    // Just the number is handed over: the sentence above it is a fixed label, so the panel has to
    // write nothing but the level.
    panel.lockedText = level;
}

// The explanation of the first visit, over the panel: faded in by its show
// sequence and out by its hide one; it takes touches only in between.
void BuildExplanation(LeaderboardsUiPanelCtrl& panel, SceneObject& root) {
    SceneObject* holder = ui::Fill("LeaderboardsFtueInfo", &root);
    SceneObject* shown = ui::Fill("FtueInfoRoot", holder);
    // Starts fully transparent, so switching the object on does not flash the window before the
    // fade begins.
    shown->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    ui::AddImage(*ui::Fill("FtueInfoDim", shown), Color{0.02f, 0.03f, 0.08f, 0.7f})->raycastTarget = true;
    SceneObject* frame = ui::Centered("FtueInfoFrame", shown, {860.0f, 760.0f});
    ui::AddImage(*frame, Color::white(), UiArt::Get("popup_frame"));
    engine::Text* title = ui::AddText(*ui::Rect("FtueInfoTitle", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -150.0f},
                                                {0.0f, -40.0f}),
                                      "Leaderboards", 64.0f);
    title->color = kDark;
    // The league size and the promotion rule are plain text here, not taken from league data; if
    // either changes, this wording has to be edited as well.
    engine::Text* body = ui::AddText(*ui::Rect("FtueInfoText", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 200.0f},
                                               {-60.0f, -170.0f}),
                                     "Win levels to earn stars and climb this month's board.\n\n"
                                     "Each week you play a league of 30: finish near the top to move up a tier.",
                                     38.0f);
    body->wordWrap = true;
    body->color = kDark;
    SceneObject* close = ui::Rect("LeaderboardsFtueInfoClose", frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-180.0f, 50.0f},
                                  {180.0f, 170.0f});
    engine::Button* button = ui::AddButton(*close, "Got it", 52.0f, UiArt::Get("button_green"));
    shown->SetActive(false);

    // Two switches are in play: the holder is off while its controller and sequences are wired and
    // goes on at the end, whereas the inner root stays off until the show sequence starts.
    holder->SetActive(false);
    auto* info = holder->AddComponent<LeaderboardPanelFtueInfoCtrl>();
    info->closeButton = button;
    // Both sequences live on the holder. On the inner root they would sit on an object that is
    // inactive before the first showing and again after each closing.
    SequencerCtrl* show = SequenceResourceLoader::Attach(*holder, AuthoredSequences::LeaderboardsFtueInfoShow);
    SequencerCtrl* hide = SequenceResourceLoader::Attach(*holder, AuthoredSequences::LeaderboardsFtueInfoHide);
    // The callbacks take checked references, so one that fires after its target is destroyed skips
    // that step.
    const engine::Ref<SceneObject> shownRef = shown;
    const engine::Ref<SequencerCtrl> hiding = hide;
    show->onSequenceStart.Add([shownRef, hiding] {
        // A hide still under way has to stop first; if it ran to its end, its completion callback
        // would switch off the window that is just being shown again.
        if (SequencerCtrl* running = hiding.Get()) running->Stop();
        if (SceneObject* object = shownRef.Get()) object->SetActive(true);
    });
    show->onSequenceComplete.Add([] { engine::Log::Info("[MainMenu] Leaderboards explanation shown"); });
    hide->onSequenceComplete.Add([shownRef] {
        // Waits for the end of the hide sequence; switching off at its start would cut the fade
        // short.
        if (SceneObject* object = shownRef.Get()) object->SetActive(false);
        engine::Log::Info("[MainMenu] Leaderboards explanation closed");
    });
    info->showSequencer = show;
    info->hideSequencer = hide;
    panel.ftueInfo = info;
    holder->SetActive(true);
}

void BuildDebugReadOut(LeaderboardsUiPanelCtrl& panel, SceneObject& root) {
    SceneObject* debug = ui::Rect("LeaderboardsDebug", &root, {0.0f, 0.0f}, {1.0f, 0.0f}, {20.0f, 10.0f}, {-20.0f, 90.0f});
    ui::AddImage(*debug, Color{0.0f, 0.0f, 0.0f, 0.75f});
    engine::Text* text = ui::AddText(*ui::Fill("LeaderboardsDebugText", debug, 6.0f), "", 24.0f,
                                     engine::TextAnchor::MiddleLeft);
    debug->SetActive(false);
    // Placed on the panel root because the debug object is inactive from the start, and the
    // controller has to be able to switch it on.
    auto* readOut = root.AddComponent<LeaderboardPanelDebugCtrl>();
    readOut->debugObject = debug;
    readOut->debugText = text;
    panel.debugReadOut = readOut;
}

// Tells a scripted run what the lists hold as the panel shows.
void LogShown(const LeaderboardRecyclableScrollRectParentCtrl& lists) {
    const auto& rows = lists.rows();
    // Returns the player's place in a list, or an empty string when no row matches. DataIndex
    // counts from zero: a player at index 41 gives " (you 42)". Both returns must be std::string,
    // as the lambda's return type is deduced from them.
    const auto inList = [](const auto& list, const auto& player) {
        for (const auto& row : list)
            if (row == player) return std::string(" (you ") + std::to_string(row->DataIndex + 1) + ")";
        return std::string();
    };
    // Covers the global and league rows; the local list is not reported.
    engine::Log::Info("[MainMenu] Leaderboards shown: " + std::to_string(rows.global.size()) + " global rows" +
                      inList(rows.global, rows.globalPlayer) + ", " + std::to_string(rows.league.size()) +
                      " league rows" + inList(rows.league, rows.leaguePlayer));
}

}  // namespace

// Builds the whole tab and hooks its opening to content. The tab is returned without being stored
// in content or switched on or off here. A second call would add a second handler, since none is
// removed.
SceneObject* BuildLeaderboardsContent(SceneObject& canvas, MainMenuContentCtrl& content) {
    SceneObject* tab = ui::Rect("LeaderboardsContent", &canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 200.0f},
                                {0.0f, -220.0f});
    // The path tab may stay on under this one: the panel covers it.
    ui::AddImage(*tab, kBackground)->raycastTarget = true;
    // Below the avatar and the lives hanging from the top bar. The panel
    // fills its area: showing a panel puts it back at its parent's centre.
    SceneObject* area = ui::Rect("LeaderboardsArea", tab, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -190.0f});
    SceneObject* root = ui::Fill("LeaderboardsPanel", area);
    // Inactive while it is filled, and left so at the end: it is for Show, called when the tab
    // opens, to bring the panel up.
    root->SetActive(false);
    auto* panel = root->AddComponent<LeaderboardsUiPanelCtrl>();
    auto* lists = root->AddComponent<LeaderboardRecyclableScrollRectParentCtrl>();
    panel->lists = lists;

    SceneObject* headings = ui::Rect("LeaderboardsHeadings", root, {0.0f, 1.0f}, {1.0f, 1.0f}, {30.0f, -120.0f},
                                     {-30.0f, -10.0f});
    panel->leaderboardsHeading = Heading(*headings, "LeaderboardsHeading", "Leaderboards", 0.0f, 0.5f, 40.0f);
    panel->leaguesHeading = Heading(*headings, "LeaguesHeading", "Leagues", 0.5f, 1.0f, 40.0f);

    // Boards and League occupy the same rectangle, starting 130 below the panel's top to clear the
    // headings. They are meant to be swapped, through leaderboardObjects and leagueObjects, not
    // shown together.
    SceneObject* boards = ui::Rect("Boards", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -130.0f});
    // The scope headings belong to boards, so Global and Local disappear together with the lists
    // they switch.
    SceneObject* scopes = ui::Rect("BoardScopes", boards, {0.2f, 1.0f}, {0.8f, 1.0f}, {0.0f, -90.0f}, {0.0f, 0.0f});
    panel->globalHeading = Heading(*scopes, "GlobalHeading", "Global", 0.0f, 0.5f, 34.0f);
    panel->localHeading = Heading(*scopes, "LocalHeading", "Local", 0.5f, 1.0f, 34.0f);
    // The two lists have identical bounds as well; the panel receives their objects below so that
    // it can show one at a time.
    auto* global = BuildList("GlobalList", *boards, -110.0f, 20.0f);
    auto* local = BuildList("LocalList", *boards, -110.0f, 20.0f);
    lists->globalLeaderboardScrollRect = global;
    lists->localLeaderboardScrollRect = local;
    panel->globalList = global->sceneObject();
    panel->localList = local->sceneObject();
    panel->leaderboardObjects = {boards};

    SceneObject* league = ui::Rect("League", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -130.0f});
    BuildLeague(*panel, *league, *lists);
    panel->leagueObjects = {league};

    // These three come after the content so that they lie over it, and their order counts too: the
    // lock covers the debug line, and the explanation comes above both.
    BuildDebugReadOut(*panel, *root);
    BuildLocked(*panel, *root);
    BuildExplanation(*panel, *root);

    // The panel is this tab's own, not the panel manager's: it shows each
    // time the tab opens.
    const engine::Ref<LeaderboardsUiPanelCtrl> shownPanel = panel;
    // The handler belongs to content, which may outlive this panel, hence the references that are
    // checked on each call.
    const engine::Ref<LeaderboardRecyclableScrollRectParentCtrl> shownLists = lists;
    content.leaderboardsParent.OnSetActive.Add([shownPanel, shownLists] {
        LeaderboardsUiPanelCtrl* ctrl = shownPanel.Get();
        if (!ctrl) return;
        // Runs on every opening, before Show, so the panel is set up by the time it appears.
        ctrl->Initialise();
        ctrl->Show(nullptr, {});
        // Logged after Show, so that the counts describe the lists as they stand once the panel
        // has been asked to appear.
        if (const auto* built = shownLists.Get()) LogShown(*built);
    });
    return tab;
}

// Registers the step that introduces the leaderboards, giving it the two tab objects to work with:
// the leaderboards tab and the path tab.
void AddLeaderboardsIntroduction(SceneObject& flow, SceneObject& leaderboardsTab, SceneObject& pathTab) {
    auto* item = flow.AddComponent<LeaderboardSurfacingFlowItemCtrl>();
    item->leaderboardsButton = &leaderboardsTab;
    item->chaptersButton = &pathTab;
    // Appended at the end, so it comes after the flows already in the list. Without a FlowCtrl on
    // the object the component is still added, but it is not entered in a flow list.
    if (auto* ctrl = flow.GetComponent<FlowCtrl>()) ctrl->flows.emplace_back(item);
}

}  // namespace lexiburst::app
