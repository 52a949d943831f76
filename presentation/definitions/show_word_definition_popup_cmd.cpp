/*
 * Checks that a tooltip can be shown for a word, gathers its definition, pushes the panel and then
 * reports the tap. The transform overload only works out a screen point and hands it to the other
 * one. A missing UI manager or dictionary ends the work quietly.
 */
#include "presentation/definitions/show_word_definition_popup_cmd.h"

#include <memory>

#include "board/dictionaries/word_dictionary_default.h"
#include "wordgrid/words/word_text.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/host/host_builder.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "presentation/definitions/word_definition_popup_ui_panel.h"

namespace lexiburst {

void ShowWordDefinitionPopupCmd::Execute(const std::string& word, engine::Vector2 screenPoint,
                                         const std::string& screenName) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    if (auto* panel = manager->GetPanel<WordDefinitionPopupUIPanel>(); panel && panel->PanelShowing()) return;

    WordDictionaryDefault* dictionary = WordDictionaryDefault::Instance();
    // A word the dictionary rejects stops here, so its tap is not reported either.
    if (!dictionary || !dictionary->Search(word)) return;

    auto data = std::make_shared<WordDefinitionPopupPanelData>();
    data->word = word;
    data->definition = NoDefinitionText;
    data->tailScreenPosition = screenPoint;
    // The fallback text is already in place and gives way only to a record with a non-empty
    // definition. Records are looked up in lower case: "CAT" is searched as "cat".
    const auto records = dictionary->WordInformationDictionary();
    if (const WordInformation* record = records->Find(word_text::ToLower(word));
        record && record->definition && !record->definition->empty())
        data->definition = *record->definition;

    manager->PushPanel<WordDefinitionPopupUIPanel>(std::move(data));
    // Comes last, so that only taps that got as far as pushing the panel are counted.
    SendAnalytics(screenName);
}

void ShowWordDefinitionPopupCmd::Execute(const std::string& word, const engine::Transform* triggeredFrom,
                                         const std::string& screenName) {
    if (!triggeredFrom) return;
    GameplayCameraManager* cameras = GameplayCameraManager::Instance();
    // Without a camera manager the conversion still runs, with a null camera.
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    Execute(word, engine::RectTransformUtility::WorldToScreenPoint(camera, triggeredFrom->position()), screenName);
}

void ShowWordDefinitionPopupCmd::SendAnalytics(const std::string& screenName) {
    HostBuilder* builder = HostBuilder::Instance();
    const auto analytics = builder ? builder->Analytics() : nullptr;
    if (!analytics) return;
    analytics->SendWordGame_ScreenInteractionEvent(bfn::AnalyticsContentData(), screenName, AnalyticsArgumentType,
                                                   AnalyticsArgumentValue);
}

}  // namespace lexiburst
