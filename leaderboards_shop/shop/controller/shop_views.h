#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "leaderboards_shop/shop/controller/shop_item_view_data.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/engagement/flow/assets/asset_source.h"
#include "sdk/engagement/flow/views/view.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// What the shop's screens are to the controller and the shop state. The
// game's views implement them; the views are engine components, handed out
// by their asset sources, and are used on the main thread only.

class IShopItemView {
public:
    virtual ~IShopItemView() = default;

    engine::Event<bfn::liveops::ShopItem> ClickedItem;

    // The tickable service drives the card's countdowns (none: no countdown).
    virtual void Populate(const ShopItemViewData& data, bfn::ITickableService* tickableService) = 0;
};

class IShopSectionView {
public:
    virtual ~IShopSectionView() = default;

    engine::Event<bfn::liveops::ShopItem> ClickedItem;

    virtual bfn::flow::AssetSource<IShopItemView>& ItemViewSource() = 0;
    // The section's name as the catalogue gives it.
    virtual void Populate(const std::string& sectionNameKey) = 0;
    virtual void AddItem(IShopItemView* itemView) = 0;
};

class IShopView : public bfn::flow::IVisuallySortable {
public:
    // An item of any of its sections.
    engine::Event<bfn::liveops::ShopItem> ClickedItem;
    engine::Event<> ClickedClose;

    virtual bfn::flow::AssetSource<IShopSectionView>& SectionViewSource() = 0;
    virtual void AddSection(IShopSectionView* sectionView) = 0;
    virtual void ClearSections() = 0;
    virtual engine::Task<> OpenAsync() = 0;
    virtual engine::Task<> CloseAsync() = 0;
    virtual void SetInteractive(bool value) = 0;
};

class IShopStatusView : public bfn::flow::IVisuallySortable {
public:
    // Completes when the player has seen the message.
    virtual engine::Task<> DisplayErrorMessage(int errorCode, std::optional<std::string> info) = 0;
};

// A view held weakly: none once its engine object is destroyed (a state's
// unloading destroys its views, while work that used them may still be
// finishing). A view that is no engine object counts as always there.
template <typename T>
class ViewRef {
public:
    ViewRef() = default;
    ViewRef(T* view)  // NOLINT: like a pointer
        : _view(view), _object(dynamic_cast<engine::Object*>(view)), _tracked(_object.Get() != nullptr) {}

    T* Get() const { return _tracked && !_object ? nullptr : _view; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _view = nullptr;
    engine::Ref<engine::Object> _object;
    bool _tracked = false;
};

// The dim layer behind the shop.
class IShopOverlayView : public bfn::flow::IVisuallySortable {
public:
    engine::Event<> Clicked;

    virtual engine::Task<> OpenAsync() = 0;
    virtual engine::Task<> CloseAsync() = 0;
    virtual void SetInteractive(bool value) = 0;
    // Just behind the other view.
    virtual void SortBehind(const bfn::flow::IVisuallySortable& other) = 0;
};

}  // namespace lexiburst
