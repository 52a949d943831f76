#pragma once

#include "debug/events/debug_events.h"
#include "debug/sheet/debug_sheet.h"
#include "engine/core/subscription.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/singletons/singleton.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

namespace lexiburst {

// One per scene: finds the scene's sheet and its fade group among its child
// objects, gives the sheet the scene's first page, and shows or hides it on
// the debug events while enabled. Sheets open only in debug mode, so a stray
// show request in a player's game opens nothing.
template <typename T>
class DebugSheetManager : public Singleton<T> {
public:
    void Show() {
        if (!IsDebugModeEnabledQry::Execute()) return;
        if (!_debugSheet) return;
        this->StartRoutine(ShowAfterLayout());
    }
    void Hide() {
        if (DebugSheet* sheet = _debugSheet.Get()) sheet->Hide();
    }

    DebugSheet* Sheet() const { return _debugSheet.Get(); }

protected:
    // Gives the sheet its first page; the base has none.
    virtual void InitDebugSheet() {}

    void Start() override {
        engine::SceneObject* self = this->sceneObject();
        _debugSheet = self->template GetComponentInChildren<DebugSheet>(true);
        _canvasGroup = self->template GetComponentInChildren<engine::CanvasGroup>(true);
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 1.0f;
        InitDebugSheet();
    }
    void OnEnable() override {
        _show = DebugEvents::ShowDebugSheet.Add([this] { Show(); });
        _hide = DebugEvents::HideDebugSheet.Add([this] { Hide(); });
    }
    void OnDisable() override {
        _show.Reset();
        _hide.Reset();
    }

    engine::Ref<DebugSheet> _debugSheet;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

private:
    // The sheet's object becomes active and lays itself out a frame before
    // the sheet opens.
    engine::Routine ShowAfterLayout() {
        co_await engine::NextFrame{};
        DebugSheet* sheet = _debugSheet.Get();
        if (!sheet) co_return;
        sheet->sceneObject()->SetActive(true);
        co_await engine::NextFrame{};
        if (DebugSheet* still = _debugSheet.Get()) still->Show();
    }

    engine::Subscription _show;
    engine::Subscription _hide;
};

}  // namespace lexiburst
