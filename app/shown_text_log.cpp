/*
 * Attaches a component that, in its LateUpdate, describes the watched text's present state and
 * logs it when it differs from the last line logged.
 */
#include "app/shown_text_log.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"

namespace lexiburst::app {

namespace {

class ShownTextLogCtrl : public engine::Behaviour {
public:
    std::string area;
    std::string label;
    engine::Ref<engine::Text> shown;
    bool reportHidden = false;

protected:
    void LateUpdate() override {
        const engine::Text* text = shown.Get();
        if (!text) return;
        std::string now;
        if (reportHidden && !text->sceneObject()->activeInHierarchy()) {
            // Remembered like a shown text, so one that comes back unchanged is logged again.
            now = "hidden";
        } else {
            std::string oneLine = text->text;
            for (char& c : oneLine)
                if (c == '\n') c = ' ';
            now = "shows \"" + oneLine + "\"";
        }
        // _logged starts empty and the new line never is, so the first pass that finds a text logs
        // it, even a blank one.
        if (now == _logged) return;
        _logged = now;
        engine::Log::Info(area + " " + label + " " + now);
    }

private:
    std::string _logged;
};

}  // namespace

void LogShownText(engine::SceneObject& object, const std::string& area, const std::string& label,
                  engine::Text* text, bool reportHidden) {
    auto* logger = object.AddComponent<ShownTextLogCtrl>();
    logger->area = area;
    logger->label = label;
    logger->shown = text;
    logger->reportHidden = reportHidden;
}

}  // namespace lexiburst::app
