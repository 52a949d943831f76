#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// One grid cell on screen: at most one held item (a component, placed under
// the cell's contents parent) and one bound data record with a row and a
// column (a GenericCellData).
template <typename TItem, typename TData>
class GenericCell : public engine::Behaviour {
public:
    // Where a held item is placed; the cell's own object when unset.
    engine::Ref<engine::SceneObject> cellContentsParent;
    std::int32_t Row = 0;
    std::int32_t Column = 0;

    bool HasItem() const { return static_cast<bool>(_item); }
    TItem* Item() const { return _item.Get(); }
    bool HasData() const { return _data != nullptr; }
    const std::shared_ptr<TData>& Data() const { return _data; }

    // Binds the record and takes its position.
    void Initialise(std::shared_ptr<TData> data) {
        _data = std::move(data);
        if (_data) {
            Row = _data->row;
            Column = _data->column;
        }
        OnDataSet();
    }

    // Binds the record and gives it the cell's position.
    virtual void SetData(std::shared_ptr<TData> data) {
        _data = std::move(data);
        if (_data) _data->SetPosition(Row, Column);
        OnDataSet();
    }

    virtual void OnDataSet() {}
    virtual void OnItemSet() {}

    // Holds the item under the contents parent at local position zero;
    // nullptr is ClearItem.
    virtual void PlaceItem(TItem* item) {
        if (!item) {
            ClearItem();
            return;
        }
        _item = item;
        Attach(item);
        OnItemSet();
    }

    // Detaches the old item from every parent, holds the new one (placed as
    // by PlaceItem when there is one) and returns the old one.
    virtual TItem* SwapItem(TItem* newItem) {
        TItem* old = _item.Get();
        if (old) Detach(old);
        _item = newItem;
        if (newItem) Attach(newItem);
        OnItemSet();
        return old;
    }

    // Detaches and forgets the held item; returns it, or nullptr.
    virtual TItem* RemoveItem() {
        TItem* old = _item.Get();
        if (!old) return nullptr;
        Detach(old);
        _item = nullptr;
        OnItemSet();
        return old;
    }

    // Destroys the held item's object; the reference reads as empty from then on.
    virtual void DestroyItem() {
        if (TItem* item = _item.Get()) engine::Destroy(item->sceneObject());
    }

    // Forgets the held item where it is.
    virtual void ClearItem() {
        if (!_item) return;
        _item = nullptr;
        OnItemSet();
    }

    // Moves the old item under outParent and the new one under the contents
    // parent, both keeping their world positions; returns the old item.
    TItem* SwapContents(TItem* newContents, engine::SceneObject* outParent) {
        TItem* old = _item.Get();
        if (old && old->sceneObject()) old->sceneObject()->SetParent(outParent, true);
        if (newContents && newContents->sceneObject()) newContents->sceneObject()->SetParent(ContentsParent(), true);
        _item = newContents;
        OnItemSet();
        return old;
    }
    // The same, for an animated swap.
    TItem* SwapContentsAnimation(TItem* newContents, engine::SceneObject* outParent) {
        return SwapContents(newContents, outParent);
    }

protected:
    // A cell made with an item among its children holds it from the start.
    void Awake() override {
        if (_item || !sceneObject()) return;
        for (engine::SceneObject* child : sceneObject()->children()) {
            if (TItem* found = child->GetComponentInChildren<TItem>(true)) {
                _item = found;
                return;
            }
        }
    }

    engine::SceneObject* ContentsParent() const {
        engine::SceneObject* parent = cellContentsParent.Get();
        return parent ? parent : sceneObject();
    }

    engine::Ref<TItem> _item;
    std::shared_ptr<TData> _data;

private:
    void Attach(TItem* item) {
        engine::SceneObject* object = item->sceneObject();
        if (!object) return;
        object->SetParent(ContentsParent(), false);
        object->transform().localPosition = engine::Vector3::zero();
    }

    static void Detach(TItem* item) {
        if (engine::SceneObject* object = item->sceneObject()) object->SetParent(nullptr, true);
    }
};

}  // namespace lexiburst
