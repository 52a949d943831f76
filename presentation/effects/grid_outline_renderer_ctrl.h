#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/math/vector.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace lexiburst {

class TileCell;

// One side of a cell on the outline, in grid units (x = column, y = row).
// Reversed edges are the same edge and hash alike.
struct GridOutlineEdge {
    engine::Vector2 A;
    engine::Vector2 B;

    bool operator==(const GridOutlineEdge& other) const;
};

struct GridOutlineEdgeHash {
    std::size_t operator()(const GridOutlineEdge& edge) const;
};

// Draws closed outlines around any set of board cells: the boundary edges of
// the filled slots of a rows-by-columns grid, chained into loops, pushed out
// (or in) by a normal offset and drawn each with its own line renderer, all
// sharing one runtime material whose shader values callers animate.
class GridOutlineRendererCtrl : public engine::Behaviour {
public:
    static constexpr const char* VisualParentName = "VisualParent";

    // Cells by [row][column]; an empty or dead slot is not part of the set.
    using CellGrid = std::vector<std::vector<engine::Ref<TileCell>>>;
    using Loop = std::vector<engine::Vector2>;

    // Receives the line renderers; unset or this object means the child
    // named "VisualParent".
    engine::Ref<engine::SceneObject> outlineParent;
    float lineWidth = 0.15f;
    int cornerVertices = 16;
    float normalOffset = 0.0f;
    float zOffset = 0.0f;
    // Copied once per loop; an inactive template is fine, its copies are
    // switched on.
    engine::Ref<engine::LineRenderer> lineRendererPrefab;

    // Nothing for no grid; otherwise replaces the outline with one around the
    // grid's filled slots.
    virtual void ShowEdges(const CellGrid* cells);
    void ShowEdges(const CellGrid& cells) { ShowEdges(&cells); }
    virtual void HideEdges();

    const std::vector<engine::Ref<engine::LineRenderer>>& LineRenderers() const { return _lineRenderers; }
    const std::vector<Loop>& Outlines() const { return _outlines; }
    // The material every line is drawn with: a copy of the template's, made
    // on start; none when the template has none.
    const std::shared_ptr<engine::Material>& RuntimeMaterial() const { return _runtimeMaterial; }
    void SetRuntimeMaterial(std::shared_ptr<engine::Material> material) { _runtimeMaterial = std::move(material); }
    // The object the lines go under, resolved now.
    engine::SceneObject* OutlineParent() {
        ResolveOutlineParent();
        return outlineParent.Get();
    }

    // The boundary edges of the filled slots, in the order they are found.
    static std::vector<GridOutlineEdge> BuildEdges(const std::vector<std::vector<bool>>& filled);
    // The edges chained into loops, turning most to the left where several
    // continue from one point.
    static std::vector<Loop> BuildLoops(const std::vector<GridOutlineEdge>& edges);
    // The loop pushed along its corner normals by the offset; unchanged for
    // no offset or fewer than three points.
    static Loop OffsetLoop(const Loop& loop, float offset);
    // Where a grid point is drawn in the outline parent's space.
    static engine::Vector3 OutlinePosition(engine::Vector2 gridPoint, int rows, int cols, float z);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ResolveOutlineParent();
    void DrawLoop(const Loop& loop);
    engine::LineRenderer* MakeLineRenderer();

    std::unordered_set<GridOutlineEdge, GridOutlineEdgeHash> _edges;
    std::vector<Loop> _outlines;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
    CellGrid _lastShownCells;
    int _rows = 0;
    int _cols = 0;
    std::shared_ptr<engine::Material> _runtimeMaterial;
};

}  // namespace lexiburst
