/*
 * Builds the shop panel's object tree in code. Build instantiates the shop view's template, adds
 * the panel component with its blockers, close button, spinner and error box, and hands the tree
 * back inactive. It makes no sections or cards itself: the panel is given a function that calls
 * Section, and each section is given the SectionVisuals, whose functions call Card or NoAdsCard
 * under the parent passed to them. The sprites come through ShopArt from one shared atlas.
 */
#include "app/shop_panel_builder.h"

#include "app/ui_building.h"
#include "engine/core/reset_registry.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"
#include "leaderboards_shop/shop/game/shop_section_ui.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"
#include "leaderboards_shop/shop/views/shop_view.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"

namespace lexiburst::app {
namespace {

constexpr engine::Color kInk{0.17f, 0.10f, 0.33f, 1.0f};
constexpr engine::Color kDim{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kOwned{0.2f, 0.68f, 0.32f, 1.0f};
// The cards' own size is the shop views'; a section shows them smaller, so
// three sections fit between the menu's top bar and its tabs.
constexpr float kCardScale = 0.72f;
constexpr float kCardHeight = 480.0f;
constexpr float kSectionWidth = 1000.0f;
constexpr float kHeaderHeight = 60.0f;

// Read on first use and dropped with the program state, as the views' own.
std::shared_ptr<engine::SpriteAtlas>& AtlasSlot() {
    static std::shared_ptr<engine::SpriteAtlas> atlas;
    // Being a static's initialiser, this registers the reset once, on the first call. The reset
    // only empties the slot, so the next ShopArt call loads the atlas again.
    static const bool reset = engine::ResetRegistry::Register([] { AtlasSlot().reset(); });
    (void)reset;
    return atlas;
}

std::shared_ptr<engine::Sprite> ShopArt(const char* name) {
    auto& atlas = AtlasSlot();
    // If the load gives null the slot stays null: this caller gets no sprite, and the next call
    // tries the load again.
    if (!atlas) atlas = engine::SpriteAtlas::Load(ShopViewTemplates::Atlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The shop view's card with the game's card over it: the name is the
// game's (the first content's amount, or "No Ads"), and the picture shows a
// waiting mark until it arrives.
ShopItemUI* Card(engine::SceneObject* parent, const std::string& section) {
    // Read before the new card joins the parent, so the count of children is the card's own
    // position: with two coin cards present the next is ShopCard_coins_2, its button
    // ShopBuy_coins_2. Other children under the same parent would shift the numbers.
    const std::size_t position = parent ? parent->children().size() : 0;
    engine::SceneObject* object = engine::Instantiate(ShopViewTemplates::ItemView(), parent);
    object->SetName("ShopCard_" + section + "_" + std::to_string(position));
    auto* view = object->GetComponent<ShopItemView>();
    auto* card = object->AddComponent<ShopItemUI>();
    card->nameLabel = view->_nameLabel;
    // The label changes hands: with this pointer cleared, the view can't write its own name over
    // the game's.
    view->_nameLabel = nullptr;
    if (engine::SceneObject* buy = object->Find("BuyButton")) buy->SetName(ShopPanelBuilder::BuyButtonName(section, position));
    // Stretched along the card's top edge, 30 in from each side and from 30 to 170 below the top,
    // so 140 high.
    engine::SceneObject* spinner = ui::Rect("PictureSpinner", object, {0.0f, 1.0f}, {1.0f, 1.0f}, {30.0f, -170.0f}, {-30.0f, -30.0f});
    ui::AddText(*spinner, "...", 48.0f)->color = kInk;
    spinner->SetActive(false);
    card->textureLoadingSpinner = spinner;
    return card;
}

ShopItemUI* NoAdsCard(engine::SceneObject* parent) {
    ShopItemUI* card = Card(parent, "no_ads");
    engine::SceneObject* object = card->sceneObject();
    engine::SceneObject* price =
        ui::Rect(ShopPanelBuilder::NoAdsPriceLabelName, object, {0.0f, 0.0f}, {1.0f, 0.0f}, {10.0f, 100.0f}, {-10.0f, 148.0f});
    engine::Text* priceText = ui::AddText(*price, "", 30.0f);
    priceText->color = kInk;
    card->priceLabel = priceText;
    // An 80 by 80 square in the top right corner, 16 in from both edges (96 - 16 = 80).
    engine::SceneObject* tick = ui::Rect(ShopPanelBuilder::NoAdsTickName, object, {1.0f, 1.0f}, {1.0f, 1.0f}, {-96.0f, -96.0f}, {-16.0f, -16.0f});
    ui::AddImage(*tick, kOwned, ShopArt("buy_button"));
    ui::AddText(*ui::Fill("Mark", tick), "\xE2\x9C\x93", 52.0f);
    tick->SetActive(false);
    // The price line or the tick, and a dead buy button once owned.
    auto* owned = object->AddComponent<NoAdsBundleShopPurchasedCtrl>();
    owned->purchasedTick = tick;
    owned->purchaseButtonText = price;
    if (auto* view = object->GetComponent<ShopItemView>()) owned->purchaseButton = view->_buyButton;
    card->noAdsBundleCtrl = owned;
    return card;
}

SectionVisualData Visual(const char* label, std::function<ShopItemUI*(engine::SceneObject*)> card) {
    SectionVisualData visual;
    visual.sectionLabel = label;
    // A function stands in for a prefab: each call builds a new card under the parent it is given.
    visual.itemPrefab = std::move(card);
    visual.fontMaterial = ui::Font;
    return visual;
}

ShopSectionUI* Section(engine::SceneObject* parent) {
    engine::SceneObject* object = engine::CreateUIObject("ShopSection", parent);
    // The cards count at their drawn height: 60 + 480 * 0.72 + 8 = 413.6.
    object->GetComponent<engine::RectTransform>()->SetSizeDelta({kSectionWidth, kHeaderHeight + kCardHeight * kCardScale + 8.0f});
    auto* section = object->AddComponent<ShopSectionUI>();
    engine::SceneObject* header = ui::Rect("Header", object, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -kHeaderHeight}, {0.0f, 0.0f});
    section->headerTitleText = ui::AddText(*header, "", 44.0f);
    section->objectsToHideWhenSectionIsInvisible.emplace_back(header);
    // Laid out at the cards' own size, then drawn smaller.
    engine::SceneObject* items = engine::CreateUIObject("Items", object);
    auto* rect = items->GetComponent<engine::RectTransform>();
    // Anchor and pivot are both at the top centre, so the scaling below shrinks the row towards
    // the header's lower edge and keeps it centred.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    // Divided by the scale to cancel it: about 1389 wide here, drawn at 0.72, is the section's
    // 1000 again.
    rect->SetSizeDelta({kSectionWidth / kCardScale, kCardHeight});
    rect->SetAnchoredPosition({0.0f, -kHeaderHeight});
    items->transform().localScale = engine::Vector3{kCardScale, kCardScale, 1.0f};
    auto* row = items->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 30.0f;
    row->childAlignment = engine::TextAnchor::UpperCenter;
    // With control and expansion off, the group only places the cards and leaves their sizes
    // alone. The spacing is scaled with the row, so 30 is drawn as 21.6.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    section->targetContentParent = items;
    section->visualDataOptions = ShopPanelBuilder::SectionVisuals();
    return section;
}

}  // namespace

std::string ShopPanelBuilder::BuyButtonName(const std::string& section, std::size_t position) {
    return "ShopBuy_" + section + "_" + std::to_string(position);
}

std::vector<SectionVisualData> ShopPanelBuilder::SectionVisuals() {
    // The name inside each function goes into the object names of its cards, so it has to stay the
    // same as the label beside it.
    return {Visual("coins", [](engine::SceneObject* parent) { return Card(parent, "coins"); }),
            Visual("bundles", [](engine::SceneObject* parent) { return Card(parent, "bundles"); }),
            Visual("no_ads", [](engine::SceneObject* parent) { return NoAdsCard(parent); })};
}

ShopUIPanel* ShopPanelBuilder::Build(engine::SceneObject& canvas, Insets insets) {
    engine::SceneObject* root = engine::Instantiate(ShopViewTemplates::ShopView(), &canvas);
    root->SetName(PanelName);
    engine::SceneObject* frame = root->Find("Panel");
    // The template must hold a "Panel" object with a RectTransform, as both are used here without
    // a check.
    auto* frameRect = frame->GetComponent<engine::RectTransform>();
    frameRect->SetOffsetMin({20.0f, insets.bottom});
    // Offsets count upwards, so the top inset is negated: 120 puts the frame's upper edge 120
    // below its anchor.
    frameRect->SetOffsetMax({-20.0f, -insets.top});

    auto* panel = root->AddComponent<ShopUIPanel>();
    // Behind the frame: over a level the whole screen dims and takes
    // touches; in the menu only the frame's own area does, so the tabs stay
    // in reach.
    engine::SceneObject* gameplayBlocker = ui::Fill("GameplayInputBlocker", root);
    ui::AddImage(*gameplayBlocker, kDim)->raycastTarget = true;
    gameplayBlocker->SetSiblingIndex(0);
    engine::SceneObject* defaultBlocker =
        ui::Rect("DefaultInputBlocker", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, insets.bottom}, {-20.0f, -insets.top});
    ui::AddImage(*defaultBlocker, kClear)->raycastTarget = true;
    // Siblings are drawn in order, so indexes 0 and 1 put both blockers behind the frame, which
    // comes after them.
    defaultBlocker->SetSiblingIndex(1);
    panel->gameplayBehindPanelInputBlocker = gameplayBlocker;
    panel->defaultBehindPanelInputBlocker = defaultBlocker;

    // The panel's own close button, in the place of the view's: shown only
    // when the opener asks for it.
    if (engine::SceneObject* viewClose = frame->Find("CloseButton")) engine::Destroy(viewClose);
    engine::SceneObject* close = ui::Rect(CloseButtonName, frame, {1.0f, 1.0f}, {1.0f, 1.0f}, {-150.0f, -130.0f}, {-30.0f, -30.0f});
    panel->closeButton = ui::AddButton(*close, "X", 48.0f, ShopArt("buy_button"));

    // The panel shows its own waiting line; the view's stays empty.
    if (engine::SceneObject* viewLoading = frame->Find("Loading"))
        if (auto* text = viewLoading->GetComponent<engine::Text>()) text->text.clear();
    panel->sectionsContainer = frame->Find("Sections");
    engine::SceneObject* spinner = ui::Centered(SpinnerName, frame, {900.0f, 120.0f});
    ui::AddText(*spinner, "Loading the shop...", 52.0f);
    panel->loadingSpinner = spinner;
    engine::SceneObject* error = ui::Centered(ErrorName, frame, {860.0f, 420.0f});
    ui::AddImage(*error, engine::Color::white(), ShopArt("status_panel"));
    ui::AddText(*ui::Rect("Header", error, {0.0f, 1.0f}, {1.0f, 1.0f}, {30.0f, -80.0f}, {-30.0f, -4.0f}), "Shop unavailable", 48.0f);
    // In the 860 by 420 box this leaves 760 by 270 for the message, starting 30 below the header's
    // lower edge (110 against 80).
    engine::Text* message =
        ui::AddText(*ui::Rect("Message", error, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 40.0f}, {-50.0f, -110.0f}),
                    "The shop could not be loaded. Check your connection and try again.", 40.0f);
    message->wordWrap = true;
    message->color = kInk;
    panel->errorLoadingStoreContainer = error;
    panel->sectionPrefab = [](engine::SceneObject* parent) { return Section(parent); };
    root->SetActive(false);
    return panel;
}

}  // namespace lexiburst::app
