#pragma once

#include <memory>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/ui/mesh_graphic.h"

namespace lexiburst {

// The streak behind a flying coin: a ribbon through its recent points,
// as wide as the curve says along its length and coloured by the gradient.
class CoinFlyTrailGraphic : public engine::MeshGraphic {
public:
    CoinFlyTrailGraphic();

    void Configure(std::shared_ptr<const engine::AnimationCurve> widthCurve,
                   std::shared_ptr<const engine::Gradient> gradient);
    void SetTrail(const std::vector<engine::Vector2>& points, float widthMultiplier);
    void ClearTrail();

    const std::vector<engine::Vector2>& points() const { return _points; }
    float widthMultiplier() const { return _widthMultiplier; }

protected:
    void PopulateTriangles(engine::UIMesh& mesh) const override;

private:
    std::vector<engine::Vector2> _points;
    std::shared_ptr<const engine::AnimationCurve> _widthCurve;
    std::shared_ptr<const engine::Gradient> _gradient;
    float _widthMultiplier = 1.0f;
};

}  // namespace lexiburst
