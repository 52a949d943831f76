/*
 * Loads a popup template from the creative's file, shows copies of it and tears them down again. A
 * show awaits the shared load, makes a copy, records it, binds it to the creative's model and then
 * raises Displayed. The popup's own Closed event leads back to Close, which destroys the recorded
 * copies, raises the creative's Closed and unloads the file. Failures inside a show travel as
 * exceptions up to ShowPopupAsync, which logs them and gives null.
 */
#include "sdk/liveops/creatives/creative.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/resources/bundle_file.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace bfn::liveops {

// The logger is made from the member loggerFactory, not the parameter, which has been moved from
// by then. This relies on loggerFactory being declared before logger in the class, as members are
// initialised in that order. The factory must not be null.
Creative::Creative(std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ILiveOpsFile> liveOpsFile,
                   std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ILoggerFactory> loggerFactory,
                   std::shared_ptr<ILayoutInteractivity> layoutInteractivity, std::shared_ptr<ITime> time,
                   std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : liveOpsFile(std::move(liveOpsFile)),
      creativeModel(std::move(creativeModel)),
      liveOpsProcessDelegate(std::move(liveOpsProcessDelegate)),
      loggerFactory(std::move(loggerFactory)),
      logger(LiveOpsLoggerFactoryExtensions::GetCreativeLogger(*this->loggerFactory)),
      layoutInteractivity(std::move(layoutInteractivity)),
      instantiatePrefabFactory(std::move(instantiatePrefabFactory)),
      time(std::move(time)) {}

engine::Task<LiveOpsPopupComponent*> Creative::LoadPopupAsync() {
    // One load per creative: a show after a preload waits on the same one.
    if (!loadPopupComponentTask) loadPopupComponentTask = liveOpsFile->LoadAsync(creativeModel->InternalName);
    return *loadPopupComponentTask;
}

// A failed preload is logged and goes no further, since showing the popup awaits the load itself
// and handles a failure there.
engine::Task<> Creative::PreLoadPopupAsync() {
    try {
        co_await LoadPopupAsync();
    } catch (const std::exception& error) {
        if (const ILogHandler* log = logger->Error()) log->Log("Failed to preload popup \"" + creativeModel->InternalName + "\"");
        engine::Log::Exception(error);
    }
}

engine::Task<LiveOpsPopupComponent*> Creative::ShowPopupInternalAsync() {
    LiveOpsPopupComponent* popupTemplate = co_await LoadPopupAsync();
    // Both the component and its scene object are needed, as the object is what gets copied.
    if (!popupTemplate || !popupTemplate->sceneObject())
        throw std::runtime_error("The file has no popup template \"" + creativeModel->InternalName + "\"");
    LiveOpsPopupComponent* popupComponent = instantiatePrefabFactory->InstantiatePrefab(*popupTemplate->sceneObject());
    if (!popupComponent) throw std::runtime_error("The popup template \"" + creativeModel->InternalName + "\" made no popup");
    Shown shown;
    shown.object = engine::Ref<engine::SceneObject>(popupComponent->sceneObject());
    // Recorded before Show runs, so that an instance whose Show throws is still in the list for
    // Close to destroy.
    popupComponents.push_back(std::move(shown));
    popupComponent->Show(creativeModel, layoutInteractivity, liveOpsProcessDelegate, time, loggerFactory);
    // Closing one instance closes the creative as a whole: with two copies on screen, closing
    // either takes both down. The subscription is kept beside the object, so Close can drop the
    // two together.
    popupComponents.back().closedSubscription = popupComponent->Closed.Add([this] { Close(); });
    Displayed.Raise(*this);
    co_return popupComponent;
}

engine::Task<LiveOpsPopupComponent*> Creative::ShowPopupAsync() {
    try {
        co_return co_await ShowPopupInternalAsync();
    } catch (const std::exception& error) {
        if (const ILogHandler* log = logger->Error()) log->Log("Failed to instantiate popup \"" + creativeModel->InternalName + "\"");
        engine::Log::Exception(error);
    }
    co_return nullptr;
}

void Creative::Close() {
    // Listeners to Closed release this creative; it stays alive to the end.
    const std::shared_ptr<Creative> self = weak_from_this().lock();
    // Every instance goes: a second show without a close made a second one.
    std::vector<Shown> shown = std::move(popupComponents);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. A further Close
    // reached from a listener then finds no instances to destroy.
    popupComponents.clear();
    for (Shown& instance : shown) {
        // The relay goes first, so that taking the popup down does not come back here as another
        // Close.
        instance.closedSubscription = engine::Subscription();
        // The object may already be gone, in which case there is nothing left to destroy for this
        // entry.
        if (engine::SceneObject* object = instance.object.Get()) {
            object->SetActive(false);
            engine::Destroy(object);
        }
    }
    Closed.Raise(*this);
    // Comes after the copies are gone and the listeners have run. A creative closed before its
    // file was loaded has nothing to unload.
    if (liveOpsFile && liveOpsFile->Loaded()) liveOpsFile->Unload();
}

// Two passes over the same layout put the grouped offers ahead of the plain ones. A layout of
// plain A, group (B, C), plain D gives B, C, A, D. Entries of other kinds are skipped, and a model
// without a layout gives an empty list.
std::vector<std::shared_ptr<OfferContainerLayoutValue>> Creative::GetOffers() const {
    std::vector<std::shared_ptr<OfferContainerLayoutValue>> offers;
    if (!creativeModel->Layout) return offers;
    for (const auto& entry : *creativeModel->Layout)
        if (const auto* group = dynamic_cast<const ElementLayout<SequentialOffersLayoutValue>*>(entry.get()))
            offers.insert(offers.end(), group->Value()->Offers.begin(), group->Value()->Offers.end());
    for (const auto& entry : *creativeModel->Layout)
        if (const auto* offer = dynamic_cast<const ElementLayout<OfferContainerLayoutValue>*>(entry.get()))
            offers.push_back(offer->Value());
    return offers;
}

LiveOpsPopupComponent* CreativeInstantiatePrefabFactory::InstantiatePrefab(const engine::SceneObject& popupTemplateObject) {
    engine::SceneObject* copy = engine::Instantiate(popupTemplateObject);
    if (!copy) return nullptr;
    // The handlers are bound while the copy is still inactive, so its components do not start
    // running with unbound ones.
    engine::ConnectCopiedTemplate(*copy);
    copy->SetActive(true);  // templates are built inactive, so nothing of them runs
    // Null when the template's object carries no popup component; the caller turns that into an
    // exception.
    return copy->GetComponent<LiveOpsPopupComponent>();
}

}  // namespace bfn::liveops
