#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/media/line_mesh.h"
#include "engine/ui/material_property_block.h"
#include "engine/ui/renderer.h"

namespace engine {

class Texture2D;

// What line and trail renderers share: the look along the length, the
// material's values this renderer puts over its own, and the mesh a renderer
// back-end draws as a triangle strip. Width and colour run from start to
// end, or, when set, follow the width curve and the colour gradient.
class StripRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    std::optional<AnimationCurve> widthCurve;
    std::optional<Gradient> colorGradient;
    int numCornerVertices = 0;
    int numCapVertices = 0;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& into) const { into = _propertyBlock; }
    const MaterialPropertyBlock& propertyBlock() const { return _propertyBlock; }
    // The tint the whole strip is drawn with: "_Color" of the property
    // block, else of the material, else white.
    Color tint() const;
    // The texture the strip is drawn with, "_MainTex" of the material: it
    // stretches along the strip and lies across it (see LineVertex). None
    // draws plain colour.
    std::shared_ptr<Texture2D> mainTexture() const;

    // The strip in world space; nothing for fewer than two points.
    void BuildMesh(LineMesh& out) const;

protected:
    LineStyle Style(bool loop) const;
    // The points to draw, in the world and in drawing order.
    virtual void CollectWorldPoints(std::vector<Vector3>& into) const = 0;
    virtual bool loops() const { return false; }
    // Whether the position may be drawn; the first one that may not is
    // reported, once for the renderer's life.
    bool Accept(Vector3 position) const;

private:
    MaterialPropertyBlock _propertyBlock;
    mutable std::vector<Vector3> _scratch;
    mutable bool _warnedNotANumber = false;
};

// A line through positions that the caller sets, in world space or in the
// object's own space; with loop on, the last point joins the first.
class LineRenderer : public StripRenderer {
public:
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices change nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    std::span<const Vector3> GetPositions() const { return _positions; }

protected:
    void CollectWorldPoints(std::vector<Vector3>& into) const override;
    bool loops() const override { return loop; }

private:
    std::vector<Vector3> _positions;
};

}  // namespace engine
