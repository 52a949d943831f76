/*
 * Draws an outline around the filled cells of a grid. ShowEdges turns the cells into flags,
 * BuildEdges lists the sides that face an empty slot, BuildLoops chains them into loops,
 * OffsetLoop pushes the loops outwards, and DrawLoop gives each one a line renderer. Up to that
 * last step points are in grid units, x being the column and y the row. Edges are listed with
 * their filled cell on the right (y upwards), and the offset direction depends on it.
 */
#include "presentation/effects/grid_outline_renderer_ctrl.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/tiles/tile_cell.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"

namespace lexiburst {

namespace {

using engine::Vector2;

// A squared distance, so points less than 0.00001 apart count as one.
constexpr float kSamePointSqr = 1e-10f;

bool SamePoint(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kSamePointSqr; }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The angle from one direction to another in degrees, negative when turning
// clockwise; 0 when either has no length.
float SignedAngle(Vector2 from, Vector2 to) {
    const float lengths = from.magnitude() * to.magnitude();
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives no number.
    const float cosine = std::clamp(Vector2::Dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / 3.14159265358979f;
    return Cross(from, to) < 0.0f ? -angle : angle;
}

// Slots outside the grid count as empty, so cells on the border get an outline and rows may differ
// in length.
bool Filled(const std::vector<std::vector<bool>>& filled, int row, int column) {
    if (row < 0 || column < 0 || row >= static_cast<int>(filled.size())) return false;
    const auto& cells = filled[static_cast<std::size_t>(row)];
    return column < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(column)];
}

// The other end of an edge that touches the point.
Vector2 OtherEnd(const GridOutlineEdge& edge, Vector2 at) { return SamePoint(edge.A, at) ? edge.B : edge.A; }

bool Touches(const GridOutlineEdge& edge, Vector2 at) { return SamePoint(edge.A, at) || SamePoint(edge.B, at); }

// Of the pending edges at the loop's end, the index of the one to follow.
std::size_t ChooseNext(const std::vector<GridOutlineEdge>& pending, const std::vector<std::size_t>& candidates,
                       const GridOutlineRendererCtrl::Loop& loop) {
    // Candidates must not be empty. Where two filled cells touch only at a corner several edges
    // meet, and the sharpest left turn wins. For cells (0, 0) and (1, 1), arriving at point (1, 1)
    // from (0, 1), the choices are up at 90, straight on at 0 and down at -90 degrees; up is
    // taken, which joins both cells in one loop.
    if (candidates.size() == 1 || loop.size() < 2) return candidates.front();
    const Vector2 current = loop.back();
    const Vector2 incoming = (current - loop[loop.size() - 2]).normalized();
    std::size_t best = candidates.front();
    float bestAngle = -180.0f;
    for (const std::size_t index : candidates) {
        const Vector2 outgoing = (OtherEnd(pending[index], current) - current).normalized();
        const float angle = SignedAngle(incoming, outgoing);
        if (angle > bestAngle) {
            best = index;
            bestAngle = angle;
        }
    }
    return best;
}

}  // namespace

bool GridOutlineEdge::operator==(const GridOutlineEdge& other) const {
    return (SamePoint(A, other.A) && SamePoint(B, other.B)) || (SamePoint(A, other.B) && SamePoint(B, other.A));
}

// Equal edges need equal hashes, and equality ignores direction; XOR gives the same result when A
// and B are swapped.
std::size_t GridOutlineEdgeHash::operator()(const GridOutlineEdge& edge) const {
    const std::hash<float> h;
    return h(edge.A.x) ^ (h(edge.A.y) << 2) ^ h(edge.B.x) ^ (h(edge.B.y) << 2);
}

// A side shared by two filled cells is left out, so only the border remains. The four pushes run
// clockwise with y upwards: top, right, bottom, left.
std::vector<GridOutlineEdge> GridOutlineRendererCtrl::BuildEdges(const std::vector<std::vector<bool>>& filled) {
    std::vector<GridOutlineEdge> edges;
    for (int r = 0; r < static_cast<int>(filled.size()); ++r) {
        for (int c = 0; c < static_cast<int>(filled[static_cast<std::size_t>(r)].size()); ++c) {
            if (!Filled(filled, r, c)) continue;
            const float x = static_cast<float>(c), y = static_cast<float>(r);
            if (!Filled(filled, r + 1, c)) edges.push_back({{x, y + 1}, {x + 1, y + 1}});
            if (!Filled(filled, r, c + 1)) edges.push_back({{x + 1, y + 1}, {x + 1, y}});
            if (!Filled(filled, r - 1, c)) edges.push_back({{x + 1, y}, {x, y}});
            if (!Filled(filled, r, c - 1)) edges.push_back({{x, y}, {x, y + 1}});
        }
    }
    return edges;
}

std::vector<GridOutlineRendererCtrl::Loop> GridOutlineRendererCtrl::BuildLoops(
    const std::vector<GridOutlineEdge>& edges) {
    // Chained in the order the edges were found rather than a hash set's
    // order, so the same cells always give the same loops from the same start.
    std::vector<GridOutlineEdge> pending = edges;
    std::vector<Loop> loops;
    std::vector<std::size_t> candidates;
    // Each pass takes one edge out and follows its neighbours until the start comes round again.
    // The start is not stored a second time: a lone cell gives (0, 1), (1, 1), (1, 0), (0, 0).
    // Edges left over, as around a hole or a separate group, begin further loops.
    while (!pending.empty()) {
        const GridOutlineEdge start = pending.front();
        pending.erase(pending.begin());
        Loop loop{start.A};
        Vector2 current = start.B;
        while (true) {
            loop.push_back(current);
            candidates.clear();
            for (std::size_t i = 0; i < pending.size(); ++i)
                if (Touches(pending[i], current)) candidates.push_back(i);
            if (candidates.empty()) break;  // an open chain
            const std::size_t chosen = ChooseNext(pending, candidates, loop);
            current = OtherEnd(pending[chosen], current);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(chosen));
            if (SamePoint(current, loop.front())) break;
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

GridOutlineRendererCtrl::Loop GridOutlineRendererCtrl::OffsetLoop(const Loop& loop, float offset) {
    if (offset <= 0.0f || loop.size() < 3) return loop;
    const std::size_t n = loop.size();
    Loop moved(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = loop[(i + n - 1) % n], q = loop[i], next = loop[(i + 1) % n];
        const Vector2 d1 = (q - p).normalized(), d2 = (next - q).normalized();
        // The normal points left of the direction of travel, away from the filled cells, around a
        // hole too. k is the cosine of half the turn, and dividing by it keeps both sides at the
        // full offset: a right angle has k of about 0.707, so an offset of 0.1 moves the corner
        // about 0.141. The floor of 0.1 and the cap of 2.5 offsets hold back very sharp corners.
        const Vector2 normal = Vector2{-(d1.y + d2.y), d1.x + d2.x}.normalized();
        const float k = Cross(d1, normal);
        const float length = std::min(offset / std::max(k, 0.1f), 2.5f * offset);
        moved[i] = q + normal * length;
    }
    return moved;
}

// Grid y is turned over: with 4 rows and 4 columns, (0, 0) becomes (-2, 1.5) and (0, 1) becomes
// (-2, 0.5).
engine::Vector3 GridOutlineRendererCtrl::OutlinePosition(Vector2 gridPoint, int rows, int cols, float z) {
    const float r = static_cast<float>(rows), c = static_cast<float>(cols);
    return {gridPoint.x - r / 2.0f, (r - 1.0f - gridPoint.y) + (1.0f - c) / 2.0f, z};
}

void GridOutlineRendererCtrl::Start() {
    ResolveOutlineParent();
    const engine::LineRenderer* prefab = lineRendererPrefab.Get();
    // One copy serves all of this outline's lines and leaves the prefab's material as it is.
    if (prefab && prefab->sharedMaterial) _runtimeMaterial = std::make_shared<engine::Material>(*prefab->sharedMaterial);
}

void GridOutlineRendererCtrl::OnDestroy() {
    HideEdges();
    _runtimeMaterial.reset();
}

// A parent other than this object is kept. Otherwise a direct child with the expected name is
// taken, and if none matches the field stays as it was.
void GridOutlineRendererCtrl::ResolveOutlineParent() {
    engine::SceneObject* current = outlineParent.Get();
    if (current && current != sceneObject()) return;
    for (engine::SceneObject* child : sceneObject()->children()) {
        if (child->name() == VisualParentName) {
            outlineParent = child;
            return;
        }
    }
}

void GridOutlineRendererCtrl::ShowEdges(const CellGrid* cells) {
    if (!cells) return;
    ResolveOutlineParent();
    _lastShownCells = *cells;
    _rows = static_cast<int>(cells->size());
    _cols = 0;
    for (const auto& row : *cells) _cols = std::max(_cols, static_cast<int>(row.size()));
    // Has to run before the new results are stored, since it empties the same containers. An empty
    // grid therefore just removes the outline.
    HideEdges();

    std::vector<std::vector<bool>> filled;
    filled.reserve(cells->size());
    for (const auto& row : *cells) {
        auto& slots = filled.emplace_back();
        for (const auto& cell : row) slots.push_back(static_cast<bool>(cell));
    }
    const std::vector<GridOutlineEdge> edges = BuildEdges(filled);
    _edges.insert(edges.begin(), edges.end());
    for (const Loop& loop : BuildLoops(edges)) _outlines.push_back(OffsetLoop(loop, normalOffset));
    for (const Loop& loop : _outlines) DrawLoop(loop);
}

void GridOutlineRendererCtrl::HideEdges() {
    if (sceneObject()) ResolveOutlineParent();
    for (const auto& ref : _lineRenderers) {
        if (engine::LineRenderer* line = ref.Get()) {
            // Off at once: a destroyed object is only gone at the frame's end.
            line->sceneObject()->SetActive(false);
            engine::Destroy(line->sceneObject());
        }
    }
    _lineRenderers.clear();
    _outlines.clear();
    _edges.clear();
}

// Null when the copy fails or its object has no line renderer; DrawLoop then skips that loop.
engine::LineRenderer* GridOutlineRendererCtrl::MakeLineRenderer() {
    engine::SceneObject* parent = outlineParent ? outlineParent.Get() : sceneObject();
    if (const engine::LineRenderer* prefab = lineRendererPrefab.Get()) {
        engine::SceneObject* copy = engine::Instantiate(*prefab->sceneObject(), parent);
        if (!copy) return nullptr;
        copy->SetActive(true);
        return copy->GetComponent<engine::LineRenderer>();
    }
    return engine::SceneObject::Create("OutlineLine", parent)->AddComponent<engine::LineRenderer>();
}

void GridOutlineRendererCtrl::DrawLoop(const Loop& loop) {
    engine::LineRenderer* line = MakeLineRenderer();
    if (!line) return;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    line->numCornerVertices = cornerVertices;
    // Closes the line from the last point to the first, which the loop does not repeat.
    line->loop = true;
    // The points are the parent's: the outline moves with it.
    line->useWorldSpace = false;
    if (_runtimeMaterial) line->sharedMaterial = _runtimeMaterial;
    std::vector<engine::Vector3> positions;
    positions.reserve(loop.size());
    for (const Vector2& point : loop) positions.push_back(OutlinePosition(point, _rows, _cols, zOffset));
    line->SetPositions(positions);
    _lineRenderers.emplace_back(line);
}

}  // namespace lexiburst
