/*
 * Declares the path of a creative from server answer to ready object, and the interfaces between
 * its steps. Receivers know only a mediator, the mediator knows the processor, and the processor
 * knows only a container interface, so a container can be wrapped without changing the processor.
 * The module owns the container, processor and mediator and shows the outside a list and an event.
 * Senders are told apart by object address, which each Create records once.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/creatives/creative.h"
#include "sdk/liveops/popup/picture_creative_model_processor.h"

namespace bfn::liveops {

// A declaration is enough here, because the type serves only as a template argument.
struct CreativesCache;

// What the processor needs from a container; the module gives it either the plain one or a proxy
// around it.
class ICreativeContainer {
public:
    virtual ~ICreativeContainer() = default;
    virtual const std::vector<std::shared_ptr<Creative>>& Creatives() const = 0;
    virtual void EnqueueCreative(std::shared_ptr<Creative> creative) = 0;
    virtual void ReleaseCreative(const std::shared_ptr<Creative>& creative) = 0;
};

// The plain list of ready creatives; it keeps their files in use.
class CreativeContainer : public ICreativeContainer, public ILiveOpsFilesInUse {
public:
    // A reference to the live list, which changes with each enqueue and release. Copy it before a
    // loop whose body may close creatives.
    const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creatives; }
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    // The first occurrence goes; nothing when it is not there.
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override;

    // Raised for each enqueued creative, after it has joined the list. A release raises nothing.
    engine::Event<CreativeContainer&, const std::shared_ptr<Creative>&> CreativeReceived;

private:
    // Shared ownership, in arrival order. Enqueuing does not check for duplicates.
    std::vector<std::shared_ptr<Creative>> creatives;
};

// Takes values from a sender known only by its address. A sender must pass the address of its
// complete object, or the mediators below will ignore it.
template <typename T>
class IMediator {
public:
    virtual ~IMediator() = default;
    virtual void Notify(const void* sender, const std::shared_ptr<T>& value) = 0;
};

// A source of creative models that is given its mediator after construction. Having a virtual
// member also makes it polymorphic, which the dynamic_cast in Create needs.
class ICreativeReceiver {
public:
    virtual ~ICreativeReceiver() = default;
    virtual void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) = 0;
};

class ICreativeInstantiatePrefabFactory;

// Takes creative models one at a time, in arrival order, to creatives in
// its container: pictures, then the file, then the creative.
class CreativeProcessor {
public:
    // creativeModelProcessor may be null, and the picture step is then left out. The downloader,
    // logger factory, layout fabric and container are used without a check, so they must be set.
    CreativeProcessor(std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                      std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<ILoggerFactory> loggerFactory,
                      std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                      std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<ITime> time,
                      std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                      std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory);

    // Starts the model's turn and returns at once.
    void ProcessCreativeModel(std::shared_ptr<CreativeModel> model) { DownloadCreativeModelAsync(std::move(model)).Forget(); }
    // The same work as an awaitable task. It completes once the model has left the queue and, if
    // it failed, after CreativeModelFailed was raised.
    engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model);
    // The head is the model being worked on; the rest are waiting.
    const std::deque<std::shared_ptr<CreativeModel>>& CreativeModelsQueue() const { return creativeModelsQueue; }

    // Raised for a model that gave no creative (its pictures or file failed).
    engine::Event<CreativeProcessor&, const std::shared_ptr<CreativeModel>&> CreativeModelFailed;

private:
    void HandleCreativeModelAsync(const std::shared_ptr<CreativeModel>& model, std::shared_ptr<ILiveOpsFile> file);
    // Runs when a creative raises Closed, and removes every trace the processor left of it.
    void OnCreativeClosed(Creative& creative);

    std::deque<std::shared_ptr<CreativeModel>> creativeModelsQueue;
    std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader;
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    // Must stay below loggerFactory: members are initialised in declaration order, and the
    // constructor makes this one from that one.
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric;
    std::shared_ptr<ICreativeContainer> creativeContainer;
    std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory;
    std::shared_ptr<ITime> time;
    std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor;
    // One entry per creative still open, keyed by address. The pointer does not own the creative
    // and is only compared.
    std::vector<std::pair<Creative*, engine::Subscription>> closedSubscriptions;
};

// Hands each creative model of a campaigns answer to its mediator.
class CampaignCreativesDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>, public ICreativeReceiver {
public:
    // Does nothing when the answer has no creatives or the mediator is gone.
    void Distribute(const LiveOpsCampaignsResponse& response) override;
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override {
        // Turns the shared pointer into a weak one, so setting a mediator does not keep it alive.
        creativeModelReceivedMediator = mediator;
    }

private:
    // Held weakly: the module owns the mediator, and the mediator's
    // processor reaches back (through its layout fabric and the triggers
    // facade) to the campaigns list this distributor sits in.
    std::weak_ptr<IMediator<CreativeModel>> creativeModelReceivedMediator;
};

// Passes the models of its own receiver to the processor, and tells of each.
class CreativeModelReceivedMediator final : public IMediator<CreativeModel>,
                                            public std::enable_shared_from_this<CreativeModelReceivedMediator> {
public:
    // A static function rather than a constructor, because the receiver must be given a shared
    // pointer to the finished mediator.
    static std::shared_ptr<CreativeModelReceivedMediator> Create(const std::shared_ptr<ICreativeReceiver>& creativesRequestHandler,
                                                                  std::shared_ptr<CreativeProcessor> creativeProcessor);
    void Notify(const void* sender, const std::shared_ptr<CreativeModel>& model) override;

    // Raised only for models that passed the sender and null checks, before the processor gets
    // them.
    engine::Event<CreativeModelReceivedMediator&, const std::shared_ptr<CreativeModel>&> CreativeModelReceived;

private:
    std::shared_ptr<CreativeProcessor> creativeProcessor;
    // An identity to compare with, never dereferenced. It does not keep the receiver alive.
    const void* creativesRequestHandler = nullptr;
};

// The same without the event.
class CreativeModelReceivedProcessorMediator final : public IMediator<CreativeModel> {
public:
    // Links the two in the same way, for receivers where nobody needs to hear of each model.
    static std::shared_ptr<CreativeModelReceivedProcessorMediator> Create(const std::shared_ptr<ICreativeReceiver>& creativeReceiver,
                                                                           std::shared_ptr<CreativeProcessor> creativeProcessor);
    void Notify(const void* sender, const std::shared_ptr<CreativeModel>& model) override;

private:
    std::shared_ptr<CreativeProcessor> creativeProcessor;
    // Only compared with the sender in Notify, never followed.
    const void* creativeReceiver = nullptr;
};

// The outside view of the module: the creatives ready now, and an event for those still to come.
class ICreativeModule {
public:
    virtual ~ICreativeModule() = default;
    virtual const std::vector<std::shared_ptr<Creative>>& Creatives() const = 0;
    virtual engine::Event<ICreativeModule&, const std::shared_ptr<Creative>&>& CreativeReceived() = 0;
};

// The regular creatives: their distributor, processor and container.
class CreativeModule final : public ICreativeModule {
public:
    // Adds the distributor and the container to the two shared lists passed in. Without
    // undisplayedCreativesCache the processor fills the container directly.
    CreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                   std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                   std::shared_ptr<ResponseDistributorList<LiveOpsCampaignsResponse>> campaignsDistributors,
                   std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                   std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                   std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                   std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                   std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                   std::shared_ptr<IDataCache<CreativesCache>> undisplayedCreativesCache = nullptr);

    const std::vector<std::shared_ptr<Creative>>& Creatives() const override { return creativeContainer->Creatives(); }
    // Not const, so that callers can subscribe. Its sender is the module, not the container.
    engine::Event<ICreativeModule&, const std::shared_ptr<Creative>&>& CreativeReceived() override { return creativeReceived; }
    // The return type needs its liveops:: prefix, since inside this class the plain name means the
    // method.
    const std::shared_ptr<liveops::CreativeProcessor>& CreativeProcessor() const { return creativeProcessor; }
    const std::shared_ptr<liveops::CreativeModelReceivedMediator>& CreativeModelReceivedMediator() const {
        return creativeModelReceivedMediator;
    }

private:
    std::shared_ptr<ILogger<>> logger;
    // Kept as the concrete type, because the module needs its event and its file check as well as
    // the list.
    std::shared_ptr<CreativeContainer> creativeContainer;
    std::shared_ptr<liveops::CreativeProcessor> creativeProcessor;
    // The owning reference that the distributor's weak one relies on; dropping it stops the flow
    // of models.
    std::shared_ptr<liveops::CreativeModelReceivedMediator> creativeModelReceivedMediator;
    engine::Event<ICreativeModule&, const std::shared_ptr<Creative>&> creativeReceived;
    // Declared last and so destroyed first, while the event its handler raises still exists.
    engine::Subscription containerSubscription;
};

// Puts the module and its cache into the service locator.
class CreativeModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
