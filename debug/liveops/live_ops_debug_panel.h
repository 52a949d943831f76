#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bfn::liveops {
struct EventsCurrentResponse;
struct Shop;
}  // namespace bfn::liveops

namespace lexiburst {

// For testers of a run against a live-ops server (--liveops-server): what
// the live-ops client loaded, events and catalogue, fresh or from its
// caches when the server is away. It shows records; it acts on none.

// Whether this run talks to a server given on its command line.
bool LiveOpsDebugPanelWanted();

// "1d 04h", "3h 20m", "12m 05s", "ended"; "no end" without an end.
std::string TimeLeftText(const std::optional<std::int64_t>& endAt, std::int64_t nowUnixSeconds);

// The panel's lines: each event with its activity types and time left, the
// onboarding events, and each catalogue section with its item count and
// store products.
std::vector<std::string> LiveOpsDebugLines(const std::shared_ptr<bfn::liveops::EventsCurrentResponse>& events,
                                           const std::shared_ptr<bfn::liveops::Shop>& shop, std::int64_t nowUnixSeconds);

class LiveOpsDebugPanelCtrl : public engine::Behaviour {
public:
    // Shows the panel and loads events and catalogue; the lines fill in once
    // both loads are done, each also written to the log.
    void Open();
    void Close();

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> body;

private:
    engine::Task<> LoadAsync();
    bool loading = false;
};

// The panel, hidden, over `canvas`: a dark frame with a title, the lines and
// a close button ("LiveOpsClose"), in the font given.
LiveOpsDebugPanelCtrl* BuildLiveOpsDebugPanel(engine::SceneObject& canvas, const std::string& font);

}  // namespace lexiburst
