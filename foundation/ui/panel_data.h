#pragma once

namespace lexiburst {

// Base of the records that configure a panel for one showing. Each panel
// kind derives its own; the pusher owns it and the panel holds it while it
// shows.
struct PanelData {
    virtual ~PanelData() = default;
};

}  // namespace lexiburst
