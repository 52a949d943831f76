/*
 * Prepares a pool of praise texts for an indicator queue: it looks up the colour styles, makes a
 * container in the world and hands the queue a config whose template can build one text. The
 * template's builder works after the call has returned, so it carries its own copies of the styles
 * and of the reference to keep clear of. It stacks glow, labels, rim and motes under one visual
 * parent, then wires them to the colouring and indicator components on the root. Particles are set
 * up here but not started.
 */
#include "app/gameplay_praise_text.h"

#include <cmath>
#include <memory>

#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/feedback/feedback_text_indicator_ctrl.h"
#include "presentation/indicators/indicator_queue_ctrl.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst::app {

namespace {

constexpr const char* kDatabase = "FeedbackTextDatabase";
// The order matters: the looks reach the indicator as its levels in this sequence.
constexpr const char* kColors[] = {"Blue", "Green", "Violet", "Gold"};
// In world units; a board cell is about one.
constexpr float kFontSize = 0.8f;
// A fixed size, not measured from the word that is shown.
constexpr engine::Vector2 kTextSize{4.6f, 1.1f};
// The bubble's rim around the letters and the offsets of its shadow and glow.
constexpr float kRimWidth = 0.05f;
// Each copy is a text object of its own, so a finer rim costs that many more labels in every
// praise text.
constexpr int kRimCopies = 8;
constexpr engine::Vector2 kShadowOffset{0.03f, -0.08f};
constexpr float kGlowOffset = 0.07f;
// Above the tiles and their bursts.
constexpr int kSortingOrder = 40;

// Makes one label on a child object of its own, so it can be shifted and sorted apart from the
// others. The words and the colour are left unset here.
engine::Text* AddLayer(engine::SceneObject& parent, const char* name, float size, engine::Vector3 offset, int order) {
    auto* object = engine::SceneObject::Create(name, &parent);
    object->transform().localPosition = offset;
    auto* text = object->AddComponent<engine::Text>();
    text->font = "DejaVuSans-Bold";
    text->fontSize = size;
    // Centred on its own position, so layers with the same word and size differ by their offset
    // alone, however long the word is.
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = false;
    // Kept out of touch tests, since the text lies over the board the player traces on.
    text->raycastTarget = false;
    text->sortingOrder = order;
    return text;
}

// Makes a one-shot burst spread over a box. Size and speed are the upper ends of random ranges:
// the motes' 0.16 and 2.2 give sizes from 0.08 to 0.16 and speeds from 0.88 to 2.2.
engine::ParticleSystem* AddParticles(engine::SceneObject& parent, const char* name, int count, float size,
                                     float speed, int order) {
    auto* object = engine::SceneObject::Create(name, &parent);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.1f;
    system->main.playOnAwake = false;
    system->main.startLifetime = engine::MinMaxCurve::Between(0.6f, 1.1f);
    system->main.startSpeed = engine::MinMaxCurve::Between(speed * 0.4f, speed);
    system->main.startSize = engine::MinMaxCurve::Between(size * 0.5f, size);
    system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no steady rate, the burst at time zero is the only source, so count is the number sent
    // out each time the system plays.
    system->emission.rateOverTimeMultiplier = 0.0f;
    system->emission.bursts = {{0.0f, count}};
    system->shape.shapeType = engine::ParticleSystemShapeType::Box;
    // Smaller than the text rectangle both ways, so the particles start among the letters.
    system->shape.scale = {3.0f, 0.7f, 1.0f};
    system->shape.randomDirectionAmount = 1.0f;
    system->colorOverLifetime.enabled = true;
    engine::Gradient fade;
    // The colour keys are both white, so only the alpha changes: a particle that lives one second
    // is at 0.8 after 0.6 seconds and gone at the end.
    fade.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.8f, 0.6f}, {0.0f, 1.0f}});
    system->colorOverLifetime.color = engine::MinMaxGradient::FromGradient(fade);
    object->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = order;
    return system;
}

engine::Prefab PraiseTextTemplate(std::vector<std::shared_ptr<FeedbackTextVisualData>> looks,
                                  engine::Ref<engine::RectTransform> keepClearOf) {
    return {"PraiseText",
            [looks, keepClearOf](engine::SceneObject& object) {
                // Its rectangle measures the text that must stay on screen.
                auto* bounds = object.AddComponent<engine::RectTransform>();
                bounds->SetSizeDelta(kTextSize);
                engine::SceneObject* visual = engine::SceneObject::Create("VisualParent", &object);
                // Drawing runs from back to front: glow 40, glow labels 41 and 42, shadow 43,
                // bubble and rim 44, main text 45, motes 46. A new layer needs its own place in
                // this run, or it may cover the letters.
                auto* glow = AddParticles(*visual, "Glow", 6, 1.1f, 0.4f, kSortingOrder);
                auto* motes = AddParticles(*visual, "Motes", 32, 0.16f, 2.2f, kSortingOrder + 6);
                auto* coloring = object.AddComponent<MultiLayerTextColorisationCtrl>();
                // Every layer has the letters' own size, so each letter of
                // one lies on the same letter of the others: a larger size
                // would spread a long word apart into a second, shifted copy.
                coloring->glowBottom = AddLayer(*visual, "GlowBottom", kFontSize, {0, -kGlowOffset, 0}, kSortingOrder + 1);
                coloring->glowTop = AddLayer(*visual, "GlowTop", kFontSize, {0, kGlowOffset, 0}, kSortingOrder + 2);
                coloring->outerBubbleDropShadow =
                    AddLayer(*visual, "DropShadow", kFontSize, {kShadowOffset.x, kShadowOffset.y, 0}, kSortingOrder + 3);
                coloring->outerBubble = AddLayer(*visual, "OuterBubble", kFontSize, {}, kSortingOrder + 4);
                for (int i = 0; i < kRimCopies; ++i) {
                    // The copies go evenly round a circle, 45 degrees apart: copy 0 lies at (0.05,
                    // 0) and copy 2 at about (0, 0.05).
                    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kRimCopies);
                    const engine::Vector3 offset{kRimWidth * std::cos(angle), kRimWidth * std::sin(angle), 0.0f};
                    coloring->outerBubbleRim.emplace_back(
                        AddLayer(*visual, "OuterBubbleRim", kFontSize, offset, kSortingOrder + 4));
                }
                coloring->mainText = AddLayer(*visual, "MainText", kFontSize, {}, kSortingOrder + 5);
                auto* indicator = object.AddComponent<FeedbackTextIndicatorCtrl>();
                indicator->visualParent = visual;
                // The indicator gets only the front label directly; the other layers are reached
                // through the colouring component.
                indicator->text = coloring->mainText;
                indicator->multiLayerTextColorCtrl = coloring;
                indicator->visualDataLevels = looks;
                indicator->glowParticle = glow;
                indicator->motesParticle = motes;
                indicator->rectBounds = bounds;
                indicator->screenPadding = 0.3f;
                indicator->keepClearOf = keepClearOf;
                indicator->spawnSequence = SequenceResourceLoader::Attach(object, AuthoredSequences::PraiseTextSpawn);
            },
            true};
}

}  // namespace

void AddPraiseTextPool(IndicatorQueueCtrl& queue, engine::RectTransform* keepClearOf) {
    std::vector<std::shared_ptr<FeedbackTextVisualData>> looks;
    for (const char* color : kColors) {
        auto look = GetVisualDataQry::Execute<FeedbackTextVisualData>(kDatabase, std::string("FeedbackTextVisualData_") + color);
        // A look that is not found is left out and the later ones move up: without Green, Violet
        // becomes the second level.
        if (look) looks.push_back(look);
    }
    // A world object: what lies under a canvas draws no particles.
    engine::SceneObject* container = engine::SceneObject::Create("PraiseTexts");
    auto config = std::make_shared<IndicatorQueueCtrl::IndicatorPoolConfig>();
    // The list is moved into the template, so it must not be read after this line.
    config->template_ = PraiseTextTemplate(std::move(looks), engine::Ref<engine::RectTransform>(keepClearOf));
    config->container = container;
    config->preWarmCount = 1;
    config->worldPositionStays = false;
    queue.poolConfigs.push_back(config);
}

}  // namespace lexiburst::app
