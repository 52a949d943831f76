/*
 * Runs the shop screen, its sections and the layer behind it. A section adopts cards and the
 * screen adopts sections, each held by reference beside its click subscription in one entry. A
 * card's click climbs that chain: the section raises its own ClickedItem, and the screen raises
 * its own in turn. ClearSections destroys the old sections and plays the loading sequence, and
 * AddSection plays the loaded one. Initialize turns input off, OpenAsync turns it on after its
 * transition, and CloseAsync turns it off before its own.
 */
#include "leaderboards_shop/shop/views/shop_view.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"
#include "sdk/engagement/pavilion/tasks/extensions.h"

namespace lexiburst {
namespace {

constexpr const char* kNotAComponent = "Provided view is not a Component";

// Takes the view under the container as a child of the owner; false, with
// the error logged, for a view that is no engine component.
template <typename View>
bool Adopt(bfn::pavilion::Container& owner, View* view, const engine::Ref<engine::SceneObject>& container) {
    // The cast goes across from the view's interface to the component that implements it. A null
    // view gives null here and is refused as well.
    auto* component = dynamic_cast<engine::Component*>(view);
    if (!component || !component->sceneObject()) {
        engine::Log::Error(kNotAComponent);
        return false;
    }
    // A component outside Pavilion skips this step but is still parented below.
    if (auto* visual = dynamic_cast<bfn::pavilion::VisualComponent*>(view)) owner.AddChild(visual);
    if (engine::SceneObject* parent = container.Get()) component->sceneObject()->SetParent(parent, false);
    return true;
}

template <typename View>
void DestroyAll(bfn::pavilion::Container& owner, ShopOwnedViews<View>& owned) {
    for (auto& entry : owned.entries) {
        // The click is dropped before the null check, so an entry whose view is already gone loses
        // its subscription too.
        entry.clicked.Reset();
        View* view = entry.view.Get();
        if (!view) continue;
        // The view leaves the owner's children before its object is destroyed, so the owner keeps
        // no child that is about to go.
        if (auto* visual = dynamic_cast<bfn::pavilion::VisualComponent*>(view)) owner.RemoveChild(visual);
        if (auto* component = dynamic_cast<engine::Component*>(view)) engine::Destroy(component->sceneObject());
    }
    owned.entries.clear();
}

template <typename View>
std::vector<View*> Live(const ShopOwnedViews<View>& owned) {
    // Destroyed views are left out, so the result can be shorter than the list of entries.
    std::vector<View*> views;
    for (const auto& entry : owned.entries)
        if (View* view = entry.view.Get()) views.push_back(view);
    return views;
}

int CanvasOrder(const engine::Ref<engine::Canvas>& canvas) {
    const engine::Canvas* target = canvas.Get();
    // A missing canvas reads as order 0, and SetCanvasOrder then drops the value it is given.
    return target ? target->sortingOrder : 0;
}

void SetCanvasOrder(const engine::Ref<engine::Canvas>& canvas, int order) {
    if (engine::Canvas* target = canvas.Get()) target->sortingOrder = order;
}

}  // namespace

void ShopSectionView::Populate(const std::string& sectionNameKey) {
    if (engine::Text* label = _nameLabel.Get()) label->SetText(ShopViewTexts::TranslateOrKey(sectionNameKey));
}

void ShopSectionView::AddItem(IShopItemView* itemView) {
    if (!Adopt(*this, itemView, _itemContainer)) return;
    auto& entry = _items.entries.emplace_back();
    entry.view = itemView;
    entry.clicked = itemView->ClickedItem.Add([this](const bfn::liveops::ShopItem& item) { ClickedItem.Raise(item); });
}

std::vector<IShopItemView*> ShopSectionView::Items() const { return Live(_items); }

void ShopView::Initialize() {
    bfn::flow::View::Initialize();
    // Cleared first, so that initialising again without a button leaves no old relay behind.
    _closeClicked.Reset();
    if (bfn::pavilion::Button* button = _closeButton.Get())
        _closeClicked = button->Clicked.Add([this](bfn::pavilion::IClickable*) { ClickedClose.Raise(); });
    Container::SetInteractive(false, true);
}

void ShopView::SetInteractive(bool value) { Container::SetInteractive(value, false); }

void ShopView::ClearSections() {
    PlayOn(_loading, false);
    DestroyAll(*this, _sectionViews);
}

void ShopView::AddSection(IShopSectionView* sectionView) {
    if (!Adopt(*this, sectionView, _sectionContainer)) return;
    auto& entry = _sectionViews.entries.emplace_back();
    entry.view = sectionView;
    entry.clicked = sectionView->ClickedItem.Add([this](const bfn::liveops::ShopItem& item) { ClickedItem.Raise(item); });
    // Played for each accepted section, so the first one already ends the loading sequence rather
    // than the last.
    PlayOn(_loaded, false);
}

engine::Task<> ShopView::OpenAsync() {
    // The opening may end only as the screen goes (a scene unloading under
    // it): nothing of it is touched then.
    const engine::Ref<ShopView> self(this);
    co_await bfn::pavilion::ScreenExtensions::OpenAsync(*this);
    if (self) Container::SetInteractive(true, false);
}

engine::Task<> ShopView::CloseAsync() {
    // Input goes off before the transition starts, so that no press is taken while the screen
    // closes.
    Container::SetInteractive(false, false);
    co_await bfn::pavilion::ScreenExtensions::CloseAsync(*this);
}

std::vector<IShopSectionView*> ShopView::Sections() const { return Live(_sectionViews); }

int ShopView::SortingOrder() const { return CanvasOrder(_canvas); }
void ShopView::SetSortingOrder(int sortingOrder) { SetCanvasOrder(_canvas, sortingOrder); }

void ShopOverlayView::Initialize() {
    bfn::flow::View::Initialize();
    _buttonClicked.Reset();
    if (bfn::pavilion::Button* button = _button.Get())
        _buttonClicked = button->Clicked.Add([this](bfn::pavilion::IClickable*) { Clicked.Raise(); });
}

engine::Task<> ShopOverlayView::OpenAsync() { return bfn::pavilion::ScreenExtensions::OpenAsync(*this); }
engine::Task<> ShopOverlayView::CloseAsync() { return bfn::pavilion::ScreenExtensions::CloseAsync(*this); }
void ShopOverlayView::SetInteractive(bool value) { Container::SetInteractive(value, false); }
// An order of 20 on the other view puts this one at 19.
void ShopOverlayView::SortBehind(const bfn::flow::IVisuallySortable& other) { SetSortingOrder(other.SortingOrder() - 1); }

int ShopOverlayView::SortingOrder() const { return CanvasOrder(_canvas); }
void ShopOverlayView::SetSortingOrder(int sortingOrder) { SetCanvasOrder(_canvas, sortingOrder); }

}  // namespace lexiburst
