/*
 * Builds the shop's screens, sections and cards in code. Each template function returns a prefab
 * whose lambda fills a root object with children and components and then wires them into the
 * fields of the view. Two kinds of text tie the pieces together: clips reach children by object
 * name, and sequences reach states by id, so renaming one side alone breaks the link. Register
 * files the five top templates under their paths, and Sources and the view sources inside the
 * templates hold the same paths as keys. The smaller card parts travel inside the card template
 * instead.
 */
#include "leaderboards_shop/shop/views/shop_view_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/reset_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/views/shop_item_view.h"
#include "leaderboards_shop/shop/views/shop_status_view.h"
#include "leaderboards_shop/shop/views/shop_view.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "sdk/engagement/pavilion/ui/visual_object_updater.h"

namespace lexiburst {
namespace {

namespace pv = bfn::pavilion;

constexpr const char* kFont = "DejaVuSans-Bold";
constexpr engine::Color kInk{0.17f, 0.10f, 0.33f, 1.0f};
constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kDim{0.03f, 0.04f, 0.08f, 0.72f};
constexpr engine::Color kBackdrop{0.16f, 0.11f, 0.30f, 1.0f};
// The card's size is also the base of other sizes: a content row is 300 - 40 = 260 wide and a
// section 480 + 90 = 570 high.
constexpr float kCardWidth = 300.0f;
constexpr float kCardHeight = 480.0f;

// The atlas is read once, on the first template built, and dropped with the
// program state.
std::shared_ptr<engine::SpriteAtlas>& AtlasSlot() {
    static std::shared_ptr<engine::SpriteAtlas> atlas;
    // The static makes the registration happen once, on the first call. After a reset the slot is
    // empty, and the next call of Art loads the atlas again.
    static const bool reset = engine::ResetRegistry::Register([] { AtlasSlot().reset(); });
    (void)reset;
    return atlas;
}

std::shared_ptr<engine::Sprite> Art(const char* name) {
    auto& atlas = AtlasSlot();
    // A load that gives nothing leaves the slot empty, so the next call tries again; the caller
    // gets a null sprite, which AddImage accepts.
    if (!atlas) atlas = engine::SpriteAtlas::Load(ShopViewTemplates::Atlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// A screen is a canvas of its own: sorted by its order and, as a root,
// scaled from the reference resolution like every canvas of the game.
engine::Canvas* AddScreenCanvas(engine::SceneObject& root);

// With the anchors on the parent's corners, a size delta of zero means exactly the parent's size,
// and the rectangle follows the parent when that changes.
void FillParent(engine::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

engine::Canvas* AddScreenCanvas(engine::SceneObject& root) {
    FillParent(*root.AddComponent<engine::RectTransform>());
    auto* canvas = root.AddComponent<engine::Canvas>();
    engine::ReferenceResolution::Apply(*root.AddComponent<engine::CanvasScaler>());
    return canvas;
}

engine::SceneObject* Centered(const std::string& name, engine::SceneObject* parent, engine::Vector2 size, engine::Vector2 offset = {}) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Both anchors share the parent's middle, so size is the real size, whatever the parent
    // measures, and offset is counted from the centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

engine::Text* AddText(engine::SceneObject& object, float size, engine::Color color = kInk) {
    auto* text = object.AddComponent<engine::Text>();
    text->font = kFont;
    text->fontSize = size;
    text->color = color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Text lies on top of buttons here; as a raycast target it would take the press meant for the
    // image beneath.
    text->raycastTarget = false;
    return text;
}

engine::Image* AddImage(engine::SceneObject& object, std::shared_ptr<engine::Sprite> sprite, engine::Color color = kLight) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Sprites with a border in x or w are drawn sliced, so that their edges keep their shape when
    // stretched. A null sprite or one without such a border keeps the image's default type.
    if (image->sprite && (image->sprite->border.x > 0.0f || image->sprite->border.w > 0.0f)) image->type = engine::Image::Type::Sliced;
    return image;
}

// A clip holding the properties at fixed values.
std::shared_ptr<engine::AnimationClip> Hold(std::string name,
                                            std::vector<std::tuple<std::string, engine::AnimatedProperty, float>> values) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = 1.0f;
    // An empty path means the object that carries the visual object, and any other path names a
    // child of it. The curve runs from 0 to 1, the whole length of the clip, so the value is the
    // same at whatever time it is sampled.
    for (auto& [path, property, value] : values) clip->SetCurve(path, property, engine::AnimationCurve::Constant(0.0f, 1.0f, value));
    return clip;
}

std::shared_ptr<pv::State> State(std::string id, std::shared_ptr<engine::AnimationClip> clip) {
    auto state = std::make_shared<pv::State>();
    // This id is the text that FadeTo has to be given to reach the state.
    state->id = std::move(id);
    state->animationClip = std::move(clip);
    return state;
}

// The states of a group are alternatives to each other. Looks that must vary independently go into
// separate groups, as the card does with its availability and its purchase limit.
std::shared_ptr<pv::Group> Group(std::vector<std::shared_ptr<pv::State>> states) {
    auto group = std::make_shared<pv::Group>();
    group->states = std::move(states);
    return group;
}

pv::Sequence FadeTo(std::string stateId, float duration = 0.2f) {
    pv::TransitionSettingsCrossFade settings;
    settings.duration = duration;
    settings.easeType = pv::EaseType::EaseOutCubic;
    pv::Sequence sequence;
    // The sequence has a single step, a cross fade to the named state. The id is plain text and is
    // not checked here against the states of the visual object.
    sequence.transitionData.push_back(std::make_shared<pv::TransitionDataCrossFade>(std::move(stateId), settings));
    return sequence;
}

pv::VisualObject* AddVisualObject(engine::SceneObject& object, std::vector<std::shared_ptr<pv::Group>> groups) {
    auto* visual = object.AddComponent<pv::VisualObject>();
    visual->groups = std::move(groups);
    return visual;
}

// Closed is faded out and a little small; the first state is where a
// screen rests before it first opens.
std::shared_ptr<pv::Group> OpenCloseGroup() {
    using P = engine::AnimatedProperty;
    // The empty paths make the alpha curve act on the root, which therefore needs a CanvasGroup of
    // its own; the three screen templates add one.
    return Group({State("closed", Hold("closed", {{"", P::CanvasGroupAlpha, 0.0f}, {"", P::LocalScaleX, 0.92f}, {"", P::LocalScaleY, 0.92f}})),
                  State("opened", Hold("opened", {{"", P::CanvasGroupAlpha, 1.0f}, {"", P::LocalScaleX, 1.0f}, {"", P::LocalScaleY, 1.0f}}))});
}

template <typename ScreenType>
void MakeScreen(ScreenType& screen) {
    // The two ids are those of OpenCloseGroup, so a screen passed here needs that group on its
    // visual object.
    screen.opened = FadeTo("opened");
    screen.closed = FadeTo("closed");
}

pv::Button* AddButton(engine::SceneObject& object, const char* sprite, const std::string& label, float size) {
    // The image is what a press hits, since AddText turns the label's raycast off.
    AddImage(object, Art(sprite))->raycastTarget = true;
    // The child's name matters: StatusView finds the text again as "Label". The lower inset of 8
    // lifts the middle of the text by 4 units.
    AddText(*engine::CreateUIObject("Label", &object, {0, 0}, {1, 1}, {0, 8}, {0, 0}), size, kLight)->text = label;
    return object.AddComponent<pv::Button>();
}

void Register(engine::Prefab prefab, const char* path) { engine::PrefabRegistry::Register(path, std::move(prefab)); }

}  // namespace

engine::Prefab ShopViewTemplates::LabelView() {
    return {"ShopItemLabelView", [](engine::SceneObject& root) {
                // The root takes the size of whatever it is put under, so the container on the
                // card decides how large the banner is.
                FillParent(*root.AddComponent<engine::RectTransform>());
                AddImage(root, Art("banner"));
                auto* view = root.AddComponent<ShopItemLabelView>();
                view->bannerText =
                    AddText(*engine::CreateUIObject("Text", &root, {0, 0}, {1, 1}, {20, 6}, {-20, -6}), 28.0f, kInk);
            }};
}

engine::Prefab ShopViewTemplates::BadgeView() {
    return {"ShopItemBadgeView", [](engine::SceneObject& root) {
                FillParent(*root.AddComponent<engine::RectTransform>());
                AddImage(root, Art("badge_ribbon"));
                auto* view = root.AddComponent<ShopItemBadgeView>();
                // The text starts at 15 percent of the badge's height and so sits a little above
                // the middle of the ribbon.
                engine::Text* text = AddText(*engine::CreateUIObject("Text", &root, {0, 0.15f}, {1, 1}), 28.0f, kLight);
                // Wrapping is off to keep the badge text on one line.
                text->wordWrap = false;
                view->badgeText = text;
            }};
}

engine::Prefab ShopViewTemplates::ContentView() {
    return {"ShopItemContentView", [](engine::SceneObject& root) {
                using P = engine::AnimatedProperty;
                // The width of 300 - 40 = 260 equals the card's contents area, which is inset by
                // 20 on both sides. The row brings its own height of 56, as the column on the card
                // does not control heights.
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({kCardWidth - 40.0f, 56.0f});
                auto* content = root.AddComponent<ShopItemContentView>();
                content->_itemTypeLabel = AddText(*engine::CreateUIObject("Type", &root, {0, 0}, {0.55f, 1}), 30.0f);
                engine::SceneObject* quantityObject = engine::CreateUIObject("Quantity", &root, {0.55f, 0}, {1, 1});
                // The paths start at the quantity object, because the visual object sits there and
                // not on the root. "Extra" and "More" fill the same rectangle, so each state sets
                // both flags and at most one of them shows.
                AddVisualObject(*quantityObject, {Group({State("default", Hold("default", {{"Extra", P::IsActive, 0}, {"More", P::IsActive, 0}})),
                                                        State("extra_amount", Hold("extra_amount", {{"Extra", P::IsActive, 1}, {"More", P::IsActive, 0}})),
                                                        State("more_value", Hold("more_value", {{"Extra", P::IsActive, 0}, {"More", P::IsActive, 1}}))})});
                auto* quantity = quantityObject->AddComponent<ShopItemQuantityView>();
                // The amount takes the left half and stays visible in all three states, as no clip
                // touches it.
                quantity->_quantityLabel =
                    AddText(*engine::CreateUIObject("Amount", quantityObject, {0, 0}, {0.5f, 1}), 34.0f);
                quantity->_extraAmountQuantityLabel = AddText(
                    *engine::CreateUIObject("Extra", quantityObject, {0.5f, 0}, {1, 1}), 30.0f, {0.1f, 0.6f, 0.2f, 1});
                quantity->_moreValueQuantityLabel = AddText(
                    *engine::CreateUIObject("More", quantityObject, {0.5f, 0}, {1, 1}), 30.0f, {0.1f, 0.6f, 0.2f, 1});
                // The three sequences use the ids of the states made above.
                quantity->_default = FadeTo("default");
                quantity->_extraAmount = FadeTo("extra_amount");
                quantity->_moreValue = FadeTo("more_value");
                content->_quantityView = quantity;
                // The quantity view is a component on a child object, so it is listed here for the
                // content view to pass initialisation and ticks on to it. It is not interactive
                // and stays out of that list.
                content->initialisables.emplace_back(quantity);
                content->tickables.emplace_back(quantity);
            }};
}

engine::Prefab ShopViewTemplates::ItemView() {
    return {"ShopItemView", [](engine::SceneObject& root) {
                using P = engine::AnimatedProperty;
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({kCardWidth, kCardHeight});
                root.AddComponent<engine::CanvasGroup>();
                // The colour curves with an empty path tint this frame alone; the picture, the
                // texts and the button keep their own colours. In the cooldown state it drops to
                // 0.6 of each channel, and in the expired state to 0.5.
                AddImage(root, Art("card_frame"));
                // Greyed while it cannot be bought; the limit line only for a limited offer.
                AddVisualObject(root,
                                {Group({State("default", Hold("default", {{"", P::GraphicColorR, 1}, {"", P::GraphicColorG, 1}, {"", P::GraphicColorB, 1},
                                                                        {"Cooldown", P::IsActive, 0}, {"Expired", P::IsActive, 0}})),
                                        State("cooldown", Hold("cooldown", {{"", P::GraphicColorR, 0.6f}, {"", P::GraphicColorG, 0.6f}, {"", P::GraphicColorB, 0.6f},
                                                                          {"Cooldown", P::IsActive, 1}, {"Expired", P::IsActive, 0}})),
                                        State("expired", Hold("expired", {{"", P::GraphicColorR, 0.5f}, {"", P::GraphicColorG, 0.5f}, {"", P::GraphicColorB, 0.5f},
                                                                        {"Cooldown", P::IsActive, 0}, {"Expired", P::IsActive, 1}}))}),
                                 Group({State("no_purchase_limit", Hold("no_purchase_limit", {{"Limit", P::IsActive, 0}})),
                                        State("purchase_limit", Hold("purchase_limit", {{"Limit", P::IsActive, 1}}))})});
                root.AddComponent<pv::VisualObjectUpdater>();
                auto* view = root.AddComponent<ShopItemView>();

                // The coin stands in until the offer's own picture arrives.
                view->_image = AddImage(
                    *engine::CreateUIObject("Picture", &root, {0, 1}, {1, 1}, {30, -170}, {-30, -30}), Art("coin"));
                // The picture area is 300 - 60 = 240 wide and 170 - 30 = 140 high. Keeping the
                // aspect lets an offer picture of other proportions fit into it undistorted.
                view->_image->preserveAspect = true;
                // The name takes the 45 units right below the picture, from 170 to 215 under the
                // top edge.
                view->_nameLabel =
                    AddText(*engine::CreateUIObject("Name", &root, {0, 1}, {1, 1}, {16, -215}, {-16, -170}), 32.0f);
                // Fills what is left between the name and the limit line: 480 - 215 - 196 = 69
                // units, against 56 for one content row.
                engine::SceneObject* contents =
                    engine::CreateUIObject("Contents", &root, {0, 0}, {1, 1}, {20, 196}, {-20, -215});
                auto* column = contents->AddComponent<engine::VerticalLayoutGroup>();
                // The column places the rows but leaves their heights alone, so each keeps the 56
                // units set in ContentView.
                column->childControlHeight = false;
                column->childForceExpandHeight = false;
                view->_contentContainer = contents;
                // The banner is 64 units high and reaches 24 above the card and 10 past either
                // side, so it overlaps the frame on purpose of its offsets.
                view->_labelContainer = engine::CreateUIObject("Banner", &root, {0, 1}, {1, 1}, {-10, -40}, {10, 24});
                // Both anchors are the top right corner, so the offsets alone give the size: 120
                // wide and 130 high, with 10 units beyond both edges.
                view->_badgeContainer = engine::CreateUIObject("Badge", &root, {1, 1}, {1, 1}, {-110, -120}, {10, 10});

                // The name is the path used by the purchase limit states. The line takes 150 to
                // 190 above the bottom, between the button, which ends at 96, and the contents,
                // which start at 196.
                engine::SceneObject* limit =
                    engine::CreateUIObject("Limit", &root, {0, 0}, {1, 0}, {10, 150}, {-10, 190});
                auto* limitParams = limit->AddComponent<bfn::LocalizationParams>();
                auto* limitText = limit->AddComponent<bfn::LocalizedText>();
                limitText->target = AddText(*limit, 24.0f);
                limitText->params = limitParams;
                limitText->SetTerm(PurchaseLimitTerm);
                // The view is given the parameters and not the text: the term is fixed here, and
                // the values that go into it are set through this object.
                view->_purchaseLimitLabelParams = limitParams;

                // The strip covers 40 to 55 percent of the card's height, which is 192 to 264
                // units above the bottom.
                engine::SceneObject* cooldown = engine::CreateUIObject("Cooldown", &root, {0, 0.4f}, {1, 0.55f});
                AddImage(*cooldown, nullptr, kDim);
                auto* cooldownParams = cooldown->AddComponent<bfn::LocalizationParams>();
                auto* cooldownText = cooldown->AddComponent<bfn::LocalizedText>();
                cooldownText->target =
                    AddText(*engine::CreateUIObject("Text", cooldown, {0, 0}, {1, 1}), 30.0f, kLight);
                cooldownText->params = cooldownParams;
                cooldownText->SetTerm(CooldownTerm);
                view->_cooldownLabelParams = cooldownParams;
                // Shares the rectangle of the cooldown strip. No state of the card turns both on,
                // so they do not cover each other.
                engine::SceneObject* expired = engine::CreateUIObject("Expired", &root, {0, 0.4f}, {1, 0.55f});
                AddImage(*expired, nullptr, kDim);
                // This text is written out and not looked up as a term, unlike the limit and
                // cooldown lines.
                AddText(*engine::CreateUIObject("Text", expired, {0, 0}, {1, 1}), 30.0f, kLight)->text = "SOLD OUT";

                // The button is 300 - 40 = 260 wide and 96 - 14 = 82 high.
                engine::SceneObject* buy =
                    engine::CreateUIObject("BuyButton", &root, {0, 0}, {1, 0}, {20, 14}, {-20, 96});
                // The button's own label stays empty, because the price view below brings the
                // texts shown on it.
                auto* button = AddButton(*buy, "buy_button", "", 36.0f);
                view->_buyButton = button;
                // The paths start at the button object, so "Price" and "SalePrice" must be its
                // direct children. The "price" clip sets no scale for "SalePrice", which does not
                // show while that object is inactive.
                AddVisualObject(*buy, {Group({State("price", Hold("price", {{"Price", P::GraphicColorA, 1.0f}, {"SalePrice", P::IsActive, 0}})),
                                               State("price_cut", Hold("price_cut", {{"Price", P::GraphicColorA, 0.55f}, {"SalePrice", P::IsActive, 1},
                                                                                     {"SalePrice", P::LocalScaleX, 1.1f}, {"SalePrice", P::LocalScaleY, 1.1f}}))})});
                auto* price = buy->AddComponent<ShopItemPriceView>();
                price->_priceLabel =
                    AddText(*engine::CreateUIObject("Price", buy, {0, 0}, {1, 1}, {0, 8}, {0, 0}), 34.0f, kLight);
                // The cut price stands out just above the button, which keeps the old one, dimmed.
                engine::SceneObject* salePrice =
                    engine::CreateUIObject("SalePrice", buy, {0, 1}, {1, 1}, {30, 4}, {-30, 50});
                AddImage(*salePrice, nullptr, {0.88f, 0.22f, 0.24f, 1});
                // The text is a child of the coloured plate, so hiding or scaling "SalePrice"
                // takes both along.
                price->_salePriceLabel =
                    AddText(*engine::CreateUIObject("Text", salePrice, {0, 0}, {1, 1}), 36.0f, {1.0f, 0.92f, 0.3f, 1});
                price->_adTerm = AdTerm;
                price->_freeTerm = FreeTerm;
                price->_default = FadeTo("price");
                price->_priceCut = FadeTo("price_cut");
                view->_priceView = price;
                // The price view and the button sit on the same object, yet both have to be listed
                // for the card to initialise and tick them.
                for (pv::VisualComponent* child : std::initializer_list<pv::VisualComponent*>{price, button}) {
                    view->initialisables.emplace_back(child);
                    view->tickables.emplace_back(child);
                }
                // Only the button reacts to input, so the price view is not listed here.
                view->interactives.emplace_back(button);

                // The three part templates are handed to the view itself, which is why Register
                // has no paths for them.
                view->_contentViewPrefab = ContentView();
                view->_labelPrefab = LabelView();
                view->_badgePrefab = BadgeView();
                // The first three ids belong to the availability group and the last two to the
                // limit group, so a card can be limited and on cooldown at once.
                view->_defaultState = FadeTo("default");
                view->_cooldownState = FadeTo("cooldown");
                view->_expiredState = FadeTo("expired");
                view->_purchaseLimitState = FadeTo("purchase_limit");
                view->_noPurchaseLimitState = FadeTo("no_purchase_limit");
            }};
}

engine::Prefab ShopViewTemplates::SectionView() {
    return {"ShopSectionView", [](engine::SceneObject& root) {
                // Of the 570 units, the name takes the top 70 and the cards start at 80, which
                // leaves 490 for cards 480 high. Three cards with two gaps need 3 * 300 + 2 * 30 =
                // 960 of the 1000 units of width.
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, kCardHeight + 90.0f});
                root.AddComponent<pv::VisualObjectUpdater>();
                auto* view = root.AddComponent<ShopSectionView>();
                view->_nameLabel =
                    AddText(*engine::CreateUIObject("Name", &root, {0, 1}, {1, 1}, {0, -70}, {0, 0}), 44.0f, kLight);
                engine::SceneObject* items = engine::CreateUIObject("Items", &root, {0, 0}, {1, 1}, {0, 0}, {0, -80});
                auto* row = items->AddComponent<engine::HorizontalLayoutGroup>();
                row->spacing = 30.0f;
                row->childAlignment = engine::TextAnchor::UpperCenter;
                // The row only places the cards; with size control and expansion off, they keep
                // the 300 by 480 of their own template.
                row->childControlWidth = row->childControlHeight = false;
                row->childForceExpandWidth = row->childForceExpandHeight = false;
                view->_itemContainer = items;
                // The section holds the path of the card template and not the template itself, so
                // it must be the path under which Register files ItemView.
                view->_itemViewSource.Key = ItemViewPath;
            }};
}

engine::Prefab ShopViewTemplates::ShopView() {
    return {"ShopView", [](engine::SceneObject& root) {
                using P = engine::AnimatedProperty;
                auto* canvas = AddScreenCanvas(root);
                canvas->overrideSorting = true;
                // Puts the shop below the status screen, which has 40, and leaves room for the
                // overlay, which SortBehind moves to 19.
                canvas->sortingOrder = 20;
                root.AddComponent<engine::CanvasGroup>();
                AddVisualObject(root, {OpenCloseGroup(), Group({State("loaded", Hold("loaded", {{"Loading", P::IsActive, 0}})),
                                                                State("loading", Hold("loading", {{"Loading", P::IsActive, 1}}))})});
                // The qualifier is needed, because within this class the plain name means the
                // member function that builds the template.
                auto* view = root.AddComponent<lexiburst::ShopView>();
                view->_canvas = canvas;
                MakeScreen(*view);
                // A duration of 0 replaces the usual 0.2, so these two changes are not faded.
                view->_loading = FadeTo("loading", 0.0f);
                view->_loaded = FadeTo("loaded", 0.0f);
                engine::SceneObject* panel =
                    engine::CreateUIObject("Panel", &root, {0, 0}, {1, 1}, {20, 120}, {-20, -120});
                // The panel catches taps on its empty areas. Without that they could reach the
                // overlay behind it, where a tap asks to close the shop.
                AddImage(*panel, nullptr, kBackdrop)->raycastTarget = true;
                AddText(*engine::CreateUIObject("Title", panel, {0, 1}, {1, 1}, {0, -130}, {0, -20}), 72.0f, kLight)
                    ->text = "Shop";
                // Anchored to the top right corner, the button measures 120 by 100 and stays 30
                // units from both edges.
                auto* close =
                    AddButton(*engine::CreateUIObject("CloseButton", panel, {1, 1}, {1, 1}, {-150, -130}, {-30, -30}),
                              "buy_button", "X", 48.0f);
                view->_closeButton = close;
                // The view reaches the button through these lists: initialisation, ticks and
                // switching input on or off are passed on separately.
                view->initialisables.emplace_back(close);
                view->tickables.emplace_back(close);
                view->interactives.emplace_back(close);
                AddText(*engine::CreateUIObject("Loading", panel, {0, 0.45f}, {1, 0.55f}), 48.0f, kLight)->text =
                    "Loading...";
                // The list begins 150 units below the panel's top, clear of the title, which ends
                // at 130.
                engine::SceneObject* sections =
                    engine::CreateUIObject("Sections", panel, {0, 0}, {1, 1}, {20, 20}, {-20, -150});
                auto* column = sections->AddComponent<engine::VerticalLayoutGroup>();
                column->spacing = 20.0f;
                column->childAlignment = engine::TextAnchor::UpperCenter;
                // Sections keep the size from their own template; the column merely stacks them
                // from the top with gaps of 20.
                column->childControlWidth = column->childControlHeight = false;
                column->childForceExpandWidth = column->childForceExpandHeight = false;
                view->_sectionContainer = sections;
                // As with the cards, this has to match the path given to SectionView in Register.
                view->_sectionViewSource.Key = SectionViewPath;
            }};
}

engine::Prefab ShopViewTemplates::OverlayView() {
    return {"ShopOverlayView", [](engine::SceneObject& root) {
                auto* canvas = AddScreenCanvas(root);
                // No order is set here: it depends on the screen this layer has to lie behind and
                // comes from SortBehind.
                canvas->overrideSorting = true;
                root.AddComponent<engine::CanvasGroup>();
                AddVisualObject(root, {OpenCloseGroup()});
                // The image covers the whole screen and takes the taps for the button added to the
                // same object.
                AddImage(root, nullptr, kDim)->raycastTarget = true;
                auto* button = root.AddComponent<pv::Button>();
                auto* view = root.AddComponent<ShopOverlayView>();
                view->_canvas = canvas;
                view->_button = button;
                view->initialisables.emplace_back(button);
                view->interactives.emplace_back(button);
                MakeScreen(*view);
            }};
}

engine::Prefab ShopViewTemplates::StatusView() {
    return {"ShopStatusView", [](engine::SceneObject& root) {
                auto* canvas = AddScreenCanvas(root);
                canvas->overrideSorting = true;
                // Above the shop's 20, so a message covers a shop that is still open.
                canvas->sortingOrder = 40;
                root.AddComponent<engine::CanvasGroup>();
                AddVisualObject(root, {OpenCloseGroup()});
                // Catches taps over the whole screen, so nothing below can be pressed while a
                // message shows. It carries no button, so a tap beside the panel does not dismiss
                // the message.
                AddImage(*engine::CreateUIObject("Dim", &root, {0, 0}, {1, 1}), nullptr, kDim)->raycastTarget = true;
                auto* view = root.AddComponent<ShopStatusView>();
                view->_canvas = canvas;
                MakeScreen(*view);
                engine::SceneObject* panel = Centered("Panel", &root, {860.0f, 620.0f});
                AddImage(*panel, Art("status_panel"));
                view->_headerLabel = AddText(
                    *engine::CreateUIObject("Header", panel, {0, 1}, {1, 1}, {30, -150}, {-30, -20}), 56.0f, kLight);
                // Between the insets of 170 the message has 620 - 340 = 280 units of height, and
                // 860 - 100 = 760 of width.
                engine::SceneObject* message =
                    engine::CreateUIObject("Message", panel, {0, 0}, {1, 1}, {50, 170}, {-50, -170});
                auto* params = message->AddComponent<bfn::LocalizationParams>();
                auto* text = message->AddComponent<bfn::LocalizedText>();
                // The text is added to the message object itself, next to its parameters and its
                // localized text.
                text->target = AddText(*message, 40.0f);
                text->params = params;
                view->_messageLabel = text;
                view->_messageLabelParams = params;
                // With a centred pivot the button spans 35 to 165 units above the panel's bottom,
                // just under the message, which ends at 170.
                engine::SceneObject* buttonObject = Centered("Button", panel, {420.0f, 130.0f}, {0.0f, -210.0f});
                auto* button = AddButton(*buttonObject, "buy_button", "", 44.0f);
                view->_button = button;
                // AddButton does not return its label, so it is looked up by the name given there.
                // The result is used unchecked, so a renamed child would crash here.
                view->_buttonLabel = buttonObject->Find("Label")->GetComponent<engine::Text>();
                view->initialisables.emplace_back(button);
                view->tickables.emplace_back(button);
                view->interactives.emplace_back(button);
                // The values follow the member order of Content: header, message, button. The
                // three messages share one term for the button.
                view->_failedToOpenShop = {"shop/status/open_failed/header", "shop/status/open_failed/message", "shop/status/button"};
                view->_failedToFetchCatalog = {"shop/status/fetch_failed/header", "shop/status/fetch_failed/message", "shop/status/button"};
                view->_noProductsAvailable = {"shop/status/no_products/header", "shop/status/no_products/message", "shop/status/button"};
                // DisplayErrorMessage translates this term and puts the result into the message's
                // APP_STORE parameter.
                view->_googleStore = StoreNameTerm;
            }};
}

void ShopViewTemplates::Register() {
    // The qualifier picks the helper with two arguments; the plain name would find this member
    // function, which takes none. The first arguments are calls of the template functions and not
    // constructions of the views.
    lexiburst::Register(ShopView(), ShopViewPath);
    lexiburst::Register(SectionView(), SectionViewPath);
    lexiburst::Register(ItemView(), ItemViewPath);
    lexiburst::Register(StatusView(), StatusViewPath);
    lexiburst::Register(OverlayView(), OverlayViewPath);
}

ShopViewSources ShopViewTemplates::Sources() {
    ShopViewSources sources;
    // Only the three screens are listed. The paths of sections and cards are already stored in the
    // templates that need them, ShopView and SectionView.
    sources.ShopViewSource->Key = ShopViewPath;
    sources.StatusViewSource->Key = StatusViewPath;
    sources.OverlayViewSource->Key = OverlayViewPath;
    return sources;
}

}  // namespace lexiburst
