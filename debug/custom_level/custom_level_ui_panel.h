#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// The main menu's panel that plays a level given as JSON: typed, pasted or
// taken from a packaged text. It reads, checks and stores the text with the
// custom level editor's functions, so both accept and keep the same texts.
class CustomLevelUIPanel : public UIPanelCtrl {
public:
    static constexpr const char* LevelDoesNotExist = "LEVEL DOESN'T EXIST\n";
    static constexpr const char* LevelIsNotValid = "LEVEL IS NOT VALID\n";

    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Text> feedback;
    // Raised just before play starts, after the level became the active one.
    engine::Event<> onLoadLevel;

    bool ValidLevel() const { return _validLevel; }
    const std::shared_ptr<LevelDataModel>& LevelData() const { return _levelDataModel; }

    void CopyToBuffer();
    void PasteCopyBuffer();
    // A packaged text; nothing when none is given.
    void SetFromFile(const std::optional<std::string>& jsonFile);
    void ValidateLevel();
    void PlayLevel();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetText(std::string_view text);
    void AppendFeedback(std::string_view line);
    engine::Routine MoveCaretToEnd();

    std::shared_ptr<LevelDataModel> _levelDataModel;
    bool _validLevel = false;
    engine::Subscription _textEvent;
};

}  // namespace lexiburst
