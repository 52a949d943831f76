/*
 * Shows the events and the shop catalogue of the running live-ops client as lines of text over the
 * menu. BuildLiveOpsDebugPanel makes the objects and leaves them hidden; Open shows them and
 * starts LoadAsync, which awaits the events, then the shop, and passes both to LiveOpsDebugLines.
 * The time is passed in as Unix seconds, so the text depends on the arguments and not on a clock.
 * The loading flag keeps a second load from starting while one runs.
 */
#include "debug/liveops/live_ops_debug_panel.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/core/platform/command_line.h"
#include "sdk/liveops/core/http_client_builder.h"
#include "sdk/liveops/core/live_ops.h"
#include "sdk/liveops/modules/events/events_module.h"
#include "sdk/liveops/modules/shop/shop_module.h"

namespace lexiburst {

namespace {

constexpr const char* kTag = "[LiveOpsDebug] ";

// Null when the builder, its host or the host's client is not there, so the caller has a single
// case to check.
std::shared_ptr<bfn::liveops::LiveOps> CurrentLiveOps() {
    HostBuilder* builder = HostBuilder::Instance();
    const auto host = builder ? builder->Host() : nullptr;
    return host ? host->LiveOps() : nullptr;
}

// Pads with a zero to at least two digits: 5 gives "05" and 42 gives "42".
std::string TwoDigits(std::int64_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

engine::Text* AddText(engine::SceneObject& object, const std::string& font, float size, engine::TextAnchor alignment) {
    auto* text = object.AddComponent<engine::Text>();
    text->font = font;
    text->fontSize = size;
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = engine::Color{0.92f, 0.94f, 1.0f, 1.0f};
    text->raycastTarget = false;
    return text;
}

engine::Image* AddImage(engine::SceneObject& object, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

// The panel is wanted only when the command line names a server; an argument with an empty value
// counts as none.
bool LiveOpsDebugPanelWanted() {
    const auto server = bfn::CommandLine::Find(bfn::liveops::HttpClientBuilder::ServerArgumentName);
    return server && !server->empty();
}

// Both times are in seconds, and the two largest useful units are shown, rounded down. With 93784
// seconds left the parts are 1 day, 2 hours, 3 minutes and 4 seconds, which reads "1d 02h"; 7384
// reads "2h 03m" and 184 reads "3m 04s". An end equal to now has already "ended", and a missing
// end is not an error.
std::string TimeLeftText(const std::optional<std::int64_t>& endAt, std::int64_t now) {
    if (!endAt) return "no end";
    const std::int64_t left = *endAt - now;
    if (left <= 0) return "ended";
    const std::int64_t days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60, seconds = left % 60;
    if (days > 0) return std::to_string(days) + "d " + TwoDigits(hours) + "h";
    if (hours > 0) return std::to_string(hours) + "h " + TwoDigits(minutes) + "m";
    return std::to_string(minutes) + "m " + TwoDigits(seconds) + "s";
}

// A missing response and a missing list both count as zero events, so the two count lines are
// there even when nothing was loaded. A missing shop ends the report early, after the event lines.
std::vector<std::string> LiveOpsDebugLines(const std::shared_ptr<bfn::liveops::EventsCurrentResponse>& events,
                                           const std::shared_ptr<bfn::liveops::Shop>& shop, std::int64_t now) {
    std::vector<std::string> lines;
    const std::size_t eventCount = events && events->Events ? events->Events->size() : 0;
    lines.push_back("Events: " + std::to_string(eventCount));
    if (eventCount > 0)
        for (const auto& event : *events->Events) {
            std::string types;
            for (const auto& activity : event.Activities())
                types += (types.empty() ? "" : ", ") + std::string(bfn::liveops::ToString(activity.Type));
            lines.push_back("  " + event.TypeKey + " [" + (types.empty() ? "no activities" : types) + "] " +
                            TimeLeftText(event.EndAt, now));
        }
    const std::size_t onboardingCount = events && events->OnboardingEvents ? events->OnboardingEvents->size() : 0;
    lines.push_back("Onboarding events: " + std::to_string(onboardingCount));
    if (onboardingCount > 0)
        for (const auto& onboarding : *events->OnboardingEvents)
            lines.push_back("  " + onboarding.TypeKey + " at " + std::to_string(onboarding.Position));
    if (!shop) {
        lines.push_back("Catalogue: none");
        return lines;
    }
    lines.push_back("Catalogue " + std::to_string(shop->Id) + ": " + std::to_string(shop->Sections.size()) + " sections");
    for (const auto& [name, section] : shop->Sections) {
        // CollectStoreProductIds takes a whole shop, so the section is put alone into a temporary
        // one to get the ids of that section only.
        bfn::liveops::Shop one;
        one.Sections[name] = section;
        std::string products;
        for (const auto& id : bfn::liveops::CollectStoreProductIds(one)) products += (products.empty() ? "" : ", ") + id;
        const std::size_t items = section.Items.size();
        lines.push_back("  " + name + ": " + std::to_string(items) + (items == 1 ? " item" : " items"));
        if (!products.empty()) lines.push_back("    store: " + products);
    }
    return lines;
}

void LiveOpsDebugPanelCtrl::Open() {
    if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
    engine::Log::Info(std::string(kTag) + "Panel opened");
    // Opening again during a load just shows the panel; the running load fills in the text when it
    // ends.
    if (loading) return;
    LoadAsync().Forget();
}

// Closing only hides the panel. A load in progress goes on and still writes its text, ready for
// the next opening.
void LiveOpsDebugPanelCtrl::Close() {
    if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
}

engine::Task<> LiveOpsDebugPanelCtrl::LoadAsync() {
    const auto liveOps = CurrentLiveOps();
    // Taken before the first await, because the controller may be destroyed while the loads run;
    // after them, members are reached through this reference and not through this.
    engine::Ref<LiveOpsDebugPanelCtrl> self(this);
    // Returns before the loading flag is set, so a later opening tries again.
    if (!liveOps || !liveOps->EventsModule() || !liveOps->ShopModule()) {
        if (engine::Text* text = body.Get()) text->text = "No live-ops client in this run";
        co_return;
    }
    loading = true;
    if (engine::Text* text = body.Get()) text->text = "Loading...";
    std::shared_ptr<bfn::liveops::EventsCurrentResponse> events;
    bfn::liveops::ShopResult shop;
    // The exception is kept until after the try block, so that the flag can be cleared and the
    // message shown first. If it left the coroutine straight away, loading would stay true and no
    // later opening would load again.
    std::exception_ptr failure;
    try {
        // The loads run one after the other; if the events fail, the shop is not requested.
        events = co_await liveOps->EventsModule()->LoadEvents();
        shop = co_await liveOps->ShopModule()->LoadShopAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // The menu may have gone while the loads ran.
    LiveOpsDebugPanelCtrl* panelCtrl = self.Get();
    if (!panelCtrl) co_return;
    panelCtrl->loading = false;
    if (failure) {
        if (engine::Text* text = panelCtrl->body.Get()) text->text = "The load failed";
        // Passed on after the clean-up, so the task itself still ends as failed.
        std::rethrow_exception(failure);
    }
    const auto lines = LiveOpsDebugLines(events, shop.Shop, engine::DateTime::UtcNow().ToUnixSeconds());
    std::string shown;
    for (const auto& line : lines) {
        // The line break goes before every line but the first, so the text does not end in an
        // empty line.
        shown += (shown.empty() ? "" : "\n") + line;
        engine::Log::Info(std::string(kTag) + line);
    }
    if (engine::Text* text = panelCtrl->body.Get()) text->text = shown;
    // The counts are taken from the loaded data, with zero for a missing list or shop.
    engine::Log::Info(std::string(kTag) + "Panel shows " + std::to_string(events && events->Events ? events->Events->size() : 0) +
                      " events and " + std::to_string(shop.Shop ? shop.Shop->Sections.size() : 0) + " sections");
}

LiveOpsDebugPanelCtrl* BuildLiveOpsDebugPanel(engine::SceneObject& canvas, const std::string& font) {
    engine::SceneObject* object =
        engine::CreateUIObject("LiveOpsPanel", &canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Over the menu, which stays in sight but out of reach.
    AddImage(*object, engine::Color{0.02f, 0.03f, 0.08f, 0.6f})->raycastTarget = true;
    engine::SceneObject* frame =
        engine::CreateUIObject("LiveOpsFrame", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 260.0f}, {-60.0f, -260.0f});
    AddImage(*frame, engine::Color{0.09f, 0.11f, 0.2f, 0.97f});
    engine::SceneObject* title =
        engine::CreateUIObject("LiveOpsTitle", frame, {0.0f, 1.0f}, {1.0f, 1.0f}, {40.0f, -140.0f}, {-40.0f, -30.0f});
    AddText(*title, font, 60.0f, engine::TextAnchor::MiddleCenter)->text = "Live-ops";
    engine::SceneObject* lines =
        engine::CreateUIObject("LiveOpsLines", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 200.0f}, {-50.0f, -170.0f});
    engine::Text* body = AddText(*lines, font, 30.0f, engine::TextAnchor::UpperLeft);
    body->lineSpacing = 1.2f;
    engine::SceneObject* close =
        engine::CreateUIObject("LiveOpsClose", frame, {0.5f, 0.0f}, {0.5f, 0.0f}, {-170.0f, 50.0f}, {170.0f, 150.0f});
    engine::Image* closeImage = AddImage(*close, engine::Color{0.24f, 0.45f, 0.85f, 1.0f});
    // AddImage turns raycasts off, and the button needs its image to receive the press. The label
    // on top keeps them off, so it does not take the press itself.
    closeImage->raycastTarget = true;
    auto* button = close->AddComponent<engine::Button>();
    button->targetGraphic = closeImage;
    AddText(*engine::CreateUIObject("LiveOpsCloseLabel", close, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}),
            font, 44.0f, engine::TextAnchor::MiddleCenter)
        ->text = "Close";

    // The controller sits on the canvas and not on the panel object, so hiding the panel does not
    // deactivate the object that carries it.
    auto* ctrl = canvas.AddComponent<LiveOpsDebugPanelCtrl>();
    ctrl->panel = object;
    ctrl->body = body;
    // The bare pointer relies on the button and the controller living under the same canvas.
    button->onClick.Add([ctrl] { ctrl->Close(); });
    // Hidden last, once everything is built and connected; Open makes it visible.
    object->SetActive(false);
    return ctrl;
}

}  // namespace lexiburst
