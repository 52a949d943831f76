#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/creative_instantiate_prefab_factory.h"
#include "sdk/liveops/core/live_ops_process_delegate.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/files/live_ops_file.h"
#include "sdk/liveops/popup/layout_interactivity.h"

namespace engine {
class SceneObject;
}

namespace bfn::liveops {

class LiveOpsPopupComponent;

// One downloaded creative, ready to show: it loads its template from its
// file, shows copies of it bound to its layout, and tears them down on
// close. Main thread only.
class Creative : public std::enable_shared_from_this<Creative> {
public:
    Creative(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ILiveOpsFile> liveOpsFile,
             std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ILoggerFactory> loggerFactory,
             std::shared_ptr<ILayoutInteractivity> layoutInteractivity, std::shared_ptr<ITime> time,
             std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory);
    Creative(const Creative&) = delete;
    Creative& operator=(const Creative&) = delete;

    // Loads the template early; never fails to the caller.
    engine::Task<> PreLoadPopupAsync();
    // The shown instance, or null when showing failed (logged).
    engine::Task<LiveOpsPopupComponent*> ShowPopupAsync();
    // Destroys every instance this creative showed, raises Closed and
    // unloads the file.
    void Close();
    // The group offers first, then the plain offers, in layout order.
    std::vector<std::shared_ptr<OfferContainerLayoutValue>> GetOffers() const;

    engine::Event<Creative&> Displayed;
    engine::Event<Creative&> Closed;

    const std::shared_ptr<ILiveOpsFile>& LiveOpsFile() const { return liveOpsFile; }
    const std::shared_ptr<CreativeModel>& Model() const { return creativeModel; }
    std::int32_t Id() const { return creativeModel->Id; }
    std::uint32_t VariantId() const { return creativeModel->variantId; }
    const std::string& ConfigRef() const { return creativeModel->ConfigRef; }
    ManifestCreativeType CreativeType() const { return creativeModel->CreativeType; }
    const std::optional<std::vector<std::string>>& StoreProductIds() const { return creativeModel->StoreProductIds; }

private:
    engine::Task<LiveOpsPopupComponent*> LoadPopupAsync();
    engine::Task<LiveOpsPopupComponent*> ShowPopupInternalAsync();

    std::shared_ptr<ILiveOpsFile> liveOpsFile;
    std::shared_ptr<CreativeModel> creativeModel;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<ILayoutInteractivity> layoutInteractivity;
    std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory;
    std::shared_ptr<ITime> time;
    std::optional<engine::Task<LiveOpsPopupComponent*>> loadPopupComponentTask;
    // Every instance shown and not yet closed, with its close relay.
    struct Shown {
        engine::Ref<engine::SceneObject> object;
        engine::Subscription closedSubscription;
    };
    std::vector<Shown> popupComponents;
};

// Instantiates a copy of the template in the current scene, active, with the
// template's handlers bound again on the copy.
class CreativeInstantiatePrefabFactory final : public ICreativeInstantiatePrefabFactory {
public:
    LiveOpsPopupComponent* InstantiatePrefab(const engine::SceneObject& popupTemplateObject) override;
};

}  // namespace bfn::liveops
