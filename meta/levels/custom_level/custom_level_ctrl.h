#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "round/level/level_data_model.h"

namespace lexiburst {

// The testers' level editor: a level pasted, typed or taken from a packaged
// file as JSON is checked and played in the custom-level mode. The text
// played last is kept in "CustomLevel/Level.json" and comes back into the
// input the next time the editor starts.
class CustomLevelCtrl : public engine::Behaviour {
public:
    static constexpr const char* LevelDoesNotExist = "LEVEL DOESN'T EXIST\n";
    static constexpr const char* LevelIsNotValid = "LEVEL IS NOT VALID\n";

    engine::Ref<engine::SceneObject> customlevelPanel;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Text> feedback;
    // Raised as a level starts, after it became the active level.
    engine::Event<> onLoadLevel;

    // False after a validation whose text did not read as a playable level;
    // true after one that read as a level or as none.
    bool ValidLevel() const { return _validLevel; }
    // The level the last validation read; none when it read as none.
    const std::shared_ptr<LevelDataModel>& LevelData() const { return _levelDataModel; }

    void TogglePanel();
    // The clipboard's text, or a packaged text (nothing for a missing one),
    // without its control characters, through SetText.
    void PasteCopyBuffer();
    void SetFromFile(const std::optional<std::string>& textAsset);
    // Puts the text, cleaned, into the input.
    void SetText(std::string_view text);
    void ValidateLevel();
    // Plays the input's level, or tells in `feedback` why it cannot.
    void LoadLevel();
    void SaveCustomLevel();
    void LoadCustomLevel();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MoveCaretToEnd();
    void AppendFeedback(std::string_view line);

    std::shared_ptr<LevelDataModel> _levelDataModel;
    bool _validLevel = true;
    engine::Subscription _inputSelected;
};

}  // namespace lexiburst
