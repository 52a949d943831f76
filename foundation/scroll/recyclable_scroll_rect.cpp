/*
 * Shows a long list through a small pool of cells, each placed at its data index times the cell
 * size. Initialize builds the RecyclingSystem, whose Init sizes the content and fills the view.
 * After that each LateUpdate runs the base update and then OnValueChangedListener, which frees the
 * cells outside the visible index range and places spare ones at the indices still missing. The
 * content's anchored position is the only scroll state, so code that moves it has its cells caught
 * up at the next LateUpdate.
 */
#include "foundation/scroll/recyclable_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

RecyclingSystem::RecyclingSystem(engine::RectTransform& viewport, engine::RectTransform& content,
                                 engine::Prefab prototypeCell, engine::Vector2 cellSize, bool isVertical,
                                 IRecyclableScrollRectDataSource& dataSource)
    : _viewport(&viewport),
      _content(&content),
      _prototypeCell(std::move(prototypeCell)),
      _cellSize(cellSize),
      _isVertical(isVertical),
      _dataSource(dataSource) {}

void RecyclingSystem::Init() {
    engine::RectTransform* content = _content.Get();
    if (!content) return;
    // Ten items of 100 units make the content 1000 long; a negative count is taken as an empty
    // list.
    const float length = static_cast<float>(std::max(_dataSource.GetItemCount(), 0)) *
                         (_isVertical ? _cellSize.y : _cellSize.x);
    // Vertical lists grow down from the top edge, horizontal ones right from the left.
    if (_isVertical) {
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, length});
    } else {
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({length, 0.0f});
    }
    content->SetAnchoredPosition({});
    // A cell that kept its index would count as already shown and not be filled again, so the
    // indices are dropped before the refresh.
    for (CellContainer& cell : _cells) cell.dataIndex = -1;
    OnValueChangedListener({});
}

float RecyclingSystem::ScrolledDistance() const {
    const engine::RectTransform* content = _content.Get();
    if (!content) return 0.0f;
    // Scrolling on raises y in a vertical list but lowers x in a horizontal one; the minus makes
    // the distance grow towards the list's end in both.
    return _isVertical ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

engine::Vector2 RecyclingSystem::DistanceToIndex(int index) const {
    const int count = _dataSource.GetItemCount();
    if (count <= 0) return {};
    index = std::clamp(index, 0, count - 1);
    const float step = _isVertical ? _cellSize.y : _cellSize.x;
    // The view stops at the content's end: the last items come to rest in
    // view rather than at its leading edge.
    const engine::RectTransform* viewport = _viewport.Get();
    const float viewLength = viewport ? (_isVertical ? viewport->rect().height : viewport->rect().width) : 0.0f;
    // With 10 items of 100 and a view of 250 the furthest scroll is 750. Index 9, at 900, is
    // therefore held to 750, and from 200 scrolled the remaining distance is 550.
    const float furthest = std::max(0.0f, static_cast<float>(count) * step - viewLength);
    const float distance = std::min(static_cast<float>(index) * step, furthest) - ScrolledDistance();
    return _isVertical ? engine::Vector2{0.0f, distance} : engine::Vector2{-distance, 0.0f};
}

engine::Vector2 RecyclingSystem::OnValueChangedListener(engine::Vector2 /*direction*/) {
    const engine::RectTransform* viewport = _viewport.Get();
    const int count = _dataSource.GetItemCount();
    const float step = _isVertical ? _cellSize.y : _cellSize.x;
    if (!viewport || !_content || step <= 0.0f) return {};
    const float viewLength = _isVertical ? viewport->rect().height : viewport->rect().width;
    const float scrolled = ScrolledDistance();
    const int first = std::max(0, static_cast<int>(std::floor(scrolled / step)));
    // With cells of 100, a view of 250 and 130 scrolled, first is 1 and last is ceil(3.8) - 1 = 3.
    // A cell that only touches the far edge stays out: at 50 scrolled, last is ceil(3.0) - 1 = 2.
    // An empty list gives -1, so the placing loop does not run.
    const int last = std::min(count - 1, static_cast<int>(std::ceil((scrolled + viewLength) / step)) - 1);
    // Cells are released before any is placed, so SpareCell can pass them straight to the entering
    // indices and instantiates only when none is free.
    for (CellContainer& cell : _cells)
        if (cell.dataIndex >= 0 && (cell.dataIndex < first || cell.dataIndex > last || !cell.cell)) {
            cell.dataIndex = -1;
            if (engine::RectTransform* rect = cell.container.Get()) rect->sceneObject()->SetActive(false);
        }
    for (int index = first; index <= last; ++index) {
        const bool shown = std::any_of(_cells.begin(), _cells.end(),
                                       [index](const CellContainer& cell) { return cell.dataIndex == index; });
        if (!shown) Place(SpareCell(), index);
    }
    return {};
}

// The reference points into _cells, and a later push_back may invalidate it, so it must be used at
// once. The caller has to check _content first, as it is dereferenced here when a new cell is
// made.
CellContainer& RecyclingSystem::SpareCell() {
    for (CellContainer& cell : _cells)
        if (cell.dataIndex < 0 && cell.cell) return cell;
    engine::SceneObject* object = engine::Instantiate(_prototypeCell, _content->sceneObject());
    CellContainer cell;
    cell.container = object->GetComponent<engine::RectTransform>();
    if (!cell.container) cell.container = object->AddComponent<engine::RectTransform>();
    cell.cell = object->GetComponent<ICell>();
    if (!cell.cell) cell.cell = object->AddComponent<ICell>();
    _cells.push_back(cell);
    return _cells.back();
}

void RecyclingSystem::Place(CellContainer& cell, int index) {
    engine::RectTransform* rect = cell.container.Get();
    if (!rect) return;
    if (_isVertical) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -static_cast<float>(index) * _cellSize.y});
    } else {
        rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetAnchoredPosition({static_cast<float>(index) * _cellSize.x, 0.0f});
    }
    rect->SetSizeDelta(_cellSize);
    rect->sceneObject()->SetActive(true);
    // The index is recorded before the data source is called, so the cell already counts as shown
    // while SetCell runs.
    cell.dataIndex = index;
    if (ICell* filled = cell.cell.Get()) _dataSource.SetCell(*filled, index);
}

void RecyclingSystem::MoveTowardsNearestCell(float speed) {
    engine::RectTransform* content = _content.Get();
    const float step = _isVertical ? _cellSize.y : _cellSize.x;
    if (!content || step <= 0.0f) return;
    // Rounding picks the nearer cell: with cells of 100, 260 scrolled aims at index 3 and moves on
    // by 40, while 240 aims at index 2 and moves back by 40.
    const engine::Vector2 distance =
        DistanceToIndex(static_cast<int>(std::lround(ScrolledDistance() / step)));
    if (distance == engine::Vector2{}) return;
    // The share is of the gap that remains, so the move slows as it closes: speed 10 over a 0.016
    // s frame covers 0.16 of it. The cap at 1 keeps a long frame from passing the cell.
    const float share = std::min(1.0f, speed * engine::Time::unscaledDeltaTime);
    // The last sliver is closed at once, so the list comes to rest on the cell.
    const bool arrived = std::abs(distance.x) + std::abs(distance.y) < 0.5f;
    content->SetAnchoredPosition(content->anchoredPosition() + (arrived ? distance : distance * share));
}

void RecyclableScrollRect::Initialize() {
    engine::RectTransform* box = content.Get();
    engine::RectTransform* view = viewport.Get() ? viewport.Get() : sceneObject()->GetComponent<engine::RectTransform>();
    // The system keeps a reference to the data source, so nothing is built without one.
    if (!box || !view || !DataSource) return;
    _recyclingSystem = std::make_unique<RecyclingSystem>(*view, *box, PrototypeCell, cellSize, vertical, *DataSource);
    _recyclingSystem->Init();
}

void RecyclableScrollRect::LateUpdate() {
    // The base goes first, so any move it makes to the content is reflected in the cells within
    // the same frame.
    engine::ScrollRect::LateUpdate();
    if (_recyclingSystem) _recyclingSystem->OnValueChangedListener({});
}

}  // namespace lexiburst
