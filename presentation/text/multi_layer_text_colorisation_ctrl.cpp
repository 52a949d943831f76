/*
 * Spreads one set of colours and up to two strings over the layers of a stacked text. Apply sets
 * the strings first and the colours second, and either half can be called alone, since they touch
 * different members of the layers. Each write goes through a helper that skips a layer whose
 * reference is empty, so a partly wired object still works.
 */
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"

#include "engine/json/json_fields.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

void SetText(const engine::Ref<engine::Text>& layer, const std::string& text) {
    if (engine::Text* t = layer.Get()) t->text = text;
}

void SetColor(const engine::Ref<engine::Text>& layer, engine::Color color) {
    if (engine::Text* t = layer.Get()) t->color = color;
}

}  // namespace

void MultiLayerTextColorisationCtrl::Apply(const std::string& mainWordText, const std::string& otherWordText,
                                           const MultiLayerTextColors& colors) {
    ApplyText(mainWordText, otherWordText);
    ApplyColors(colors);
}

// Four colours cover all the layers: the rim copies take the bubble's colour and both glow layers
// share one.
void MultiLayerTextColorisationCtrl::ApplyColors(const MultiLayerTextColors& colors) {
    SetColor(mainText, colors.textColor);
    SetColor(outerBubble, colors.outerBubbleColor);
    for (const auto& copy : outerBubbleRim) SetColor(copy, colors.outerBubbleColor);
    SetColor(outerBubbleDropShadow, colors.outerBubbleDropShadowColor);
    SetColor(glowBottom, colors.glowColor);
    SetColor(glowTop, colors.glowColor);
}

void MultiLayerTextColorisationCtrl::ApplyText(const std::string& mainWordText, const std::string& otherWordText) {
    SetText(mainText, mainWordText);
    // The list holds pointers because an initializer list cannot hold references; this way the
    // layer references are not copied.
    for (const auto* layer : {&outerBubble, &outerBubbleDropShadow, &glowBottom, &glowTop}) SetText(*layer, otherWordText);
    for (const auto& copy : outerBubbleRim) SetText(copy, otherWordText);
}

}  // namespace lexiburst

namespace lexiburst {

// The table is built on the first call and then shared. The quoted names are the keys in authored
// JSON, so renaming one breaks existing data, while a C++ member can be renamed freely.
const engine::JsonFieldTable<MultiLayerTextColors>& MultiLayerTextColors::JsonFields() {
    using C = MultiLayerTextColors;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<C>(
        JsonField("textColor", &C::textColor), JsonField("outerBubbleColor", &C::outerBubbleColor),
        JsonField("outerBubbleDropShadowColor", &C::outerBubbleDropShadowColor),
        JsonField("glowColor", &C::glowColor));
    return table;
}

}  // namespace lexiburst
