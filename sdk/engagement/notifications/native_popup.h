#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn {

// A plain dialog of the operating system, asked as a question: true for the
// confirm button, false for the cancel button.
class INativePopup {
public:
    virtual ~INativePopup() = default;
    virtual engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yesButtonText,
                                         std::string noButtonText) = 0;
};

// Where the popup plug-in reports the pressed button. Pending questions
// stack: an answer completes the one asked last; an answer with nothing
// pending is dropped.
class NativePopupAndroidCallback final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "NativePopupAndroidCallback";
    static constexpr const char* OkMessage = "OnOkAction";
    static constexpr const char* CancelMessage = "OnCancelAction";

    void Awake() override;
    void Push(engine::TaskCompletionSource<bool> answer) { _pending.push_back(std::move(answer)); }
    std::size_t PendingCount() const { return _pending.size(); }
    void OnOkAction() { Answer(true); }
    void OnCancelAction() { Answer(false); }

private:
    void Answer(bool confirmed);
    std::vector<engine::TaskCompletionSource<bool>> _pending;
};

// Asks the platform's popup plug-in; all instances share one callbacks object
// that survives scene loads. Main thread only.
class AndroidNativePopup final : public INativePopup {
public:
    static constexpr const char* PluginClassName = "com.brightfen.NativePopup";

    AndroidNativePopup();

    // A failing plug-in call throws here, after the class handle is released;
    // the question then stays pending.
    engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yesButtonText,
                                 std::string noButtonText) override;

    // The shared callbacks component, or null before the first popup object.
    static NativePopupAndroidCallback* Callbacks();

private:
    static inline engine::Ref<NativePopupAndroidCallback> _callbacks;
    static inline bool _registered = engine::ResetRegistry::Register([] { _callbacks = nullptr; });
};

// Answers yes to everything, showing nothing.
class DummyNativePopup final : public INativePopup {
public:
    engine::Task<bool> ShowPopup(std::string, std::string, std::string, std::string) override {
        return engine::Task<bool>::FromResult(true);
    }
};

struct NativePopupFactory {
    static std::shared_ptr<INativePopup> Create() { return std::make_shared<AndroidNativePopup>(); }
};

}  // namespace bfn
