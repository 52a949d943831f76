#pragma once

#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "sdk/engagement/flow/assets/asset_source.h"
#include "sdk/engagement/flow/views/view.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/screen.h"

namespace engine {
class Text;
}

namespace lexiburst {

// A list of views the screen owns: each sits under the screen's container,
// is its child when it is a Pavilion component, and has its clicks relayed.
template <typename View>
struct ShopOwnedViews {
    struct Entry {
        ViewRef<View> view;
        engine::Subscription clicked;
    };
    std::vector<Entry> entries;
};

// A section of the shop: its name and its cards.
class ShopSectionView : public bfn::pavilion::Screen, public IShopSectionView {
public:
    bfn::flow::AssetSource<IShopItemView> _itemViewSource;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::SceneObject> _itemContainer;

    bfn::flow::AssetSource<IShopItemView>& ItemViewSource() override { return _itemViewSource; }
    void Populate(const std::string& sectionNameKey) override;
    // A view that is no engine component is refused with an error.
    void AddItem(IShopItemView* itemView) override;
    std::vector<IShopItemView*> Items() const;

private:
    ShopOwnedViews<IShopItemView> _items;
};

// The shop screen: its sections, a close button, and a loading look while
// the sections are being made.
class ShopView : public bfn::flow::View, public IShopView {
public:
    bfn::flow::AssetSource<IShopSectionView> _sectionViewSource;
    engine::Ref<engine::SceneObject> _sectionContainer;
    engine::Ref<bfn::pavilion::Button> _closeButton;
    bfn::pavilion::Sequence _loading;
    bfn::pavilion::Sequence _loaded;

    // Also relays the close button and leaves the screen non-interactive.
    void Initialize() override;
    void SetInteractive(bool value) override;
    void ClearSections() override;
    // A view that is no engine component is refused with an error.
    void AddSection(IShopSectionView* sectionView) override;
    engine::Task<> OpenAsync() override;
    engine::Task<> CloseAsync() override;
    bfn::flow::AssetSource<IShopSectionView>& SectionViewSource() override { return _sectionViewSource; }
    std::vector<IShopSectionView*> Sections() const;

    int SortingOrder() const override;
    void SetSortingOrder(int sortingOrder) override;

private:
    ShopOwnedViews<IShopSectionView> _sectionViews;
    engine::Subscription _closeClicked;
};

// The dim layer behind the shop; a tap on it asks to close the shop.
class ShopOverlayView : public bfn::flow::View, public IShopOverlayView {
public:
    engine::Ref<bfn::pavilion::Button> _button;

    void Initialize() override;
    engine::Task<> OpenAsync() override;
    engine::Task<> CloseAsync() override;
    void SetInteractive(bool value) override;
    void SortBehind(const bfn::flow::IVisuallySortable& other) override;

    int SortingOrder() const override;
    void SetSortingOrder(int sortingOrder) override;

private:
    engine::Subscription _buttonClicked;
};

}  // namespace lexiburst
