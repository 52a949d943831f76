/*
 * Builds, in code, the object trees of the no-ads purchase panel, the retry-or-exit popup for
 * network trouble and the menu button to the offer. Each builder puts a controller component on a
 * root object, lays out the children, and writes the buttons, labels and objects made on the way
 * into the controller's fields. No tap handler is attached here; the controllers only receive
 * their parts. The panel and the popup start from the same kind of dimmed root.
 */
#include "app/no_ads_offer_builder.h"

#include <memory>
#include <string_view>

#include "app/shown_text_log.h"
#include "app/ui_art.h"
#include "app/ui_building.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_offer_button_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_ui_panel.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color DimColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color InkColor{0.2f, 0.22f, 0.36f, 1.0f};

// The offer's drawings: the "Sprites/no_ads" atlas packed from art/no_ads/.
engine::LazySpriteAtlas noAdsArt{"Sprites/no_ads"};

std::shared_ptr<engine::Sprite> NoAdsArt(std::string_view name) { return noAdsArt.Get(name); }

engine::Text* InkText(engine::SceneObject& object, const char* value, float size) {
    engine::Text* text = ui::AddText(object, value, size);
    text->color = InkColor;
    return text;
}

// A panel object as the UI manager finds them: its own canvas and group,
// and a dim that keeps touches off what lies under it.
engine::SceneObject* PopupObject(const char* name, engine::SceneObject& canvas) {
    // The dim is made first, so whatever a builder adds to the returned object later is a later
    // sibling and draws over it.
    engine::SceneObject* object = ui::Fill(name, &canvas);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    ui::AddImage(*ui::Fill("Dim", object), DimColor)->raycastTarget = true;
    return object;
}

}  // namespace

void BuildNoAdsOfferPanel(engine::SceneObject& canvas) {
    engine::SceneObject* object = PopupObject("NoAdsOffer", canvas);
    auto* panel = object->AddComponent<NoAdsUIPanel>();
    engine::SceneObject* frame = ui::Centered("NoAdsOfferFrame", object, {820.0f, 1060.0f});
    ui::AddImage(*frame, engine::Color::white(), NoAdsArt("offer_frame"));
    // Anchored to the frame's top edge and stretched between its sides: 40 units in from each, and
    // from 190 to 80 below the top, so 740 by 110 on the 820 wide frame.
    engine::SceneObject* title =
        ui::Rect("NoAdsOfferTitle", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -190.0f}, {-40.0f, -80.0f});
    InkText(*title, "No Ads", 76.0f);
    // The last pair is an offset from the frame's centre, upwards positive. At 150 with a height
    // of 300 the icon covers 0 to 300; the title above it ends at 530 - 190 = 340.
    engine::SceneObject* icon = ui::Centered("NoAdsOfferIcon", frame, {300.0f, 300.0f}, {0.0f, 150.0f});
    ui::AddImage(*icon, engine::Color::white(), NoAdsArt("ad_crossed"))->preserveAspect = true;
    InkText(*ui::Centered("NoAdsOfferBody", frame, {720.0f, 80.0f}, {0.0f, -60.0f}), "No more ads between levels",
            44.0f);
    InkText(*ui::Centered("NoAdsOfferNote", frame, {720.0f, 70.0f}, {0.0f, -130.0f}), "Yours for good", 40.0f);

    engine::SceneObject* buy = ui::Centered("NoAdsBuyButton", frame, {520.0f, 150.0f}, {0.0f, -270.0f});
    panel->purchaseButton = ui::AddButton(*buy, "", 64.0f, UiArt::Get("button_green"));
    // The label is the Text found among the button's own children; with several, the last one
    // would be kept.
    for (engine::SceneObject* child : buy->children())
        if (auto* label = child->GetComponent<engine::Text>()) {
            panel->purchaseButtonText = label;
            LogShownText(*frame, "[NoAds]", "Price", label, true);
        }
    engine::SceneObject* spinner = ui::Centered("NoAdsBuySpinner", buy, {100.0f, 100.0f});
    ui::AddImage(*spinner, engine::Color::white(), NoAdsArt("spinner"));
    // The panel gets the whole object, as it does for the tick and the overlay, so each can be
    // switched on and off as a unit.
    panel->purchaseButtonLoadingSpinner = spinner;
    engine::SceneObject* tick = ui::Centered("NoAdsBoughtTick", buy, {120.0f, 120.0f});
    ui::AddImage(*tick, engine::Color::white(), NoAdsArt("tick"));
    panel->purchaseButtonBoughtTick = tick;
    // Over the frame while the store works: nothing else takes a tap.
    engine::SceneObject* overlay = ui::Fill("NoAdsPurchaseOverlay", frame);
    ui::AddImage(*overlay, engine::Color{0.03f, 0.04f, 0.08f, 0.35f})->raycastTarget = true;
    panel->purchaseOverlay = overlay;
    // Puts the spinner after the label and the tick inside the buy button, so it draws on top of
    // both.
    spinner->SetAsLastSibling();

    engine::SceneObject* close = ui::Centered("NoAdsCloseButton", frame, {360.0f, 120.0f}, {0.0f, -430.0f});
    panel->closeButton = ui::AddButton(*close, "Close", 52.0f, UiArt::Get("button_blue"));
}

void BuildInternetConnectionIssuePopup(engine::SceneObject& canvas) {
    engine::SceneObject* object = PopupObject("InternetConnectionIssue", canvas);
    auto* popup = object->AddComponent<InternetConnectionIssuePopupUIPanel>();
    // Half the height is 360, which bounds the offsets below: Exit, 140 high at -265, ends at
    // -335, and 15 units part its top at -195 from the end of Retry at -180.
    engine::SceneObject* frame = ui::Centered("InternetIssueFrame", object, {760.0f, 720.0f});
    ui::AddImage(*frame, engine::Color::white(), UiArt::Get("popup_frame"));
    InkText(*ui::Centered("InternetIssueHeader", frame, {700.0f, 120.0f}, {0.0f, 220.0f}), "No Connection", 64.0f);
    engine::Text* body =
        InkText(*ui::Centered("InternetIssueBody", frame, {660.0f, 140.0f}, {0.0f, 70.0f}),
                "Check your internet connection and try again", 42.0f);
    body->wordWrap = true;
    engine::SceneObject* retry = ui::Centered("InternetIssueRetry", frame, {560.0f, 140.0f}, {0.0f, -110.0f});
    popup->retryButton = ui::AddButton(*retry, "Retry", 60.0f, UiArt::Get("button_green"));
    engine::SceneObject* exit = ui::Centered("InternetIssueExit", frame, {560.0f, 140.0f}, {0.0f, -265.0f});
    popup->exitButton = ui::AddButton(*exit, "Exit", 60.0f, UiArt::Get("button_blue"));
}

void BuildNoAdsOfferButton(engine::SceneObject& pathTab) {
    // The holder stays active: the button hides and shows itself under it.
    engine::SceneObject* holder =
        ui::Rect("NoAdsOffer", &pathTab, {1.0f, 0.0f}, {1.0f, 0.0f}, {-250.0f, 500.0f}, {-30.0f, 760.0f});
    // Off while it is put together, so the controller first becomes active at the end, with its
    // button already set. Switched on earlier, it could run while that field is still empty.
    holder->SetActive(false);
    auto* ctrl = holder->AddComponent<NoAdsBundleOfferButtonCtrl>();
    // Full anchors and zero offsets make the button cover the holder: 220 by 260 units, 30 in from
    // the tab's right edge and 500 above its bottom.
    engine::SceneObject* object = ui::Rect("NoAdsOfferButton", holder, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    engine::Image* image = ui::AddImage(*object, engine::Color::white(), NoAdsArt("ad_crossed"));
    image->preserveAspect = true;
    image->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // Hangs on the button's lower edge, 20 units wider on each side and 10 below it, and hides
    // with the button as its child.
    engine::SceneObject* label =
        ui::Rect("NoAdsOfferLabel", object, {0.0f, 0.0f}, {1.0f, 0.0f}, {-20.0f, -10.0f}, {20.0f, 50.0f});
    // Logged from the holder, which stays on while the button hides.
    LogShownText(*holder, "[NoAds]", "OfferButton", ui::AddText(*label, "No Ads", 40.0f), true);
    ctrl->button = button;
    holder->SetActive(true);
}

}  // namespace lexiburst::app
