#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture.h"
#include "engine/media/video_player.h"

namespace lexiburst::test {

// A video back-end that decodes nothing: each step shows the next frame,
// whatever the time, so a test knows which frame is on screen after how many
// engine frames. Frame k paints the target's bottom-left pixel with the
// shade k, so a test can also see which frame reached the texture.
struct ScriptedVideo {
    // Frames in the clip; the step after the last one reports its end.
    long frameCount = 30;
    // Set to make the next step fail with this text.
    std::string failWith;
    // What players opened, in order.
    std::vector<std::filesystem::path> opened;
    int closes = 0;

    // Installs a back-end that follows this script in every player made
    // from now on; the script must outlive them.
    void Install() {
        engine::VideoPlayer::SetBackendFactory([this] { return std::make_unique<Backend>(*this); });
    }

    class Backend final : public engine::VideoBackend {
    public:
        explicit Backend(ScriptedVideo& script) : _script(script) {}
        std::string Open(const std::filesystem::path& file) override {
            _script.opened.push_back(file);
            _next = 0;
            return {};
        }
        engine::VideoStep Step(double /*playTime*/, engine::Texture2D* target) override {
            engine::VideoStep step;
            if (!_script.failWith.empty()) {
                step.error = _script.failWith;
                return step;
            }
            if (_next >= _script.frameCount) {
                step.frame = _script.frameCount - 1;
                step.reachedEnd = true;
                return step;
            }
            step.frame = _next++;
            if (target && target->width > 0 && target->height > 0) {
                const auto shade = static_cast<unsigned char>(step.frame & 0xff);
                target->SetPixel32(0, 0, {shade, shade, shade, 255});
                target->Apply();
            }
            return step;
        }
        void Close() override { ++_script.closes; }

    private:
        ScriptedVideo& _script;
        long _next = 0;
    };
};

}  // namespace lexiburst::test
