#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// The component on a list cell that the data source fills for a data index.
class ICell : public engine::Behaviour {};

class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    virtual int GetItemCount() = 0;
    virtual void SetCell(ICell& cell, int index) = 0;
};

// A cell object and the data index it shows (-1 while it is spare).
struct CellContainer {
    engine::Ref<engine::RectTransform> container;
    engine::Ref<ICell> cell;
    int dataIndex = -1;
};

// Keeps alive only the cells the viewport shows, in one column (vertical) or
// one row (horizontal) of same-sized cells, and hands cells that leave the
// view to the data indices that enter it. The content is as long as all the
// items together and is never shifted under the view, so a jump needs no
// correction.
class RecyclingSystem {
public:
    RecyclingSystem(engine::RectTransform& viewport, engine::RectTransform& content, engine::Prefab prototypeCell,
                    engine::Vector2 cellSize, bool isVertical, IRecyclableScrollRectDataSource& dataSource);

    bool isVertical() const { return _isVertical; }
    // Sizes the content for the items and fills the cells in view.
    void Init();
    // The move of the content's anchored position that brings the item (its
    // index clamped to the list) to the view's leading edge, or as near as
    // the content's end allows.
    engine::Vector2 DistanceToIndex(int index) const;
    // Brings the cells in line with the content's position; returns the
    // correction to the view's remembered position (always none here).
    engine::Vector2 OnValueChangedListener(engine::Vector2 direction);
    // One frame's move toward the cell nearest the leading edge.
    void MoveTowardsNearestCell(float speed);
    const std::vector<CellContainer>& cellContainers() const { return _cells; }

private:
    float ScrolledDistance() const;
    void Place(CellContainer& cell, int index);
    CellContainer& SpareCell();

    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::RectTransform> _content;
    engine::Prefab _prototypeCell;
    engine::Vector2 _cellSize;
    bool _isVertical = true;
    IRecyclableScrollRectDataSource& _dataSource;
    std::vector<CellContainer> _cells;
};

// A scroll view over a data source that may hold many more items than it
// shows. Initialize once the data source, the prototype cell and the cell
// size are set.
class RecyclableScrollRect : public engine::ScrollRect {
public:
    // Not owned: it lives at least as long as the view.
    IRecyclableScrollRectDataSource* DataSource = nullptr;
    engine::Prefab PrototypeCell;
    engine::Vector2 cellSize{100.0f, 100.0f};

    RecyclingSystem* recyclingSystem() const { return _recyclingSystem.get(); }

    virtual void Initialize();
    virtual bool SnappingEnabled() const { return false; }
    virtual void SetSnappingEnabled(bool /*enabled*/) {}
    virtual void GoToIndex(int /*index*/) {}
    virtual ICell* GetCellFromDataIndex(int /*dataIndex*/) { return nullptr; }

    void LateUpdate() override;

private:
    std::unique_ptr<RecyclingSystem> _recyclingSystem;
};

}  // namespace lexiburst
