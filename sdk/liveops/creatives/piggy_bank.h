/*
 * Declares the data and the working parts of the piggy bank feature, from the server's answer to
 * the creatives a host can show. The request handler reads a response into a bank model, the
 * distributor runs the compilers over it and passes its creatives on, and the module gathers the
 * finished ones for the caller. Compilers change the model in place, so they must be done before
 * the creatives are passed on. The module owns the chain and shares one container among its parts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "engine/tasks/task.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/creatives/creative_containers.h"
#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/creatives/creative_module.h"

namespace bfn::liveops {

// The server's current piggy bank: its two creatives, and what they share.
struct PiggyBankModel {
    // Belongs to the bank as a whole and replaces the id of both creatives when the model is
    // compiled.
    std::int32_t Id = 0;
    std::string ConfigRef;
    // The type is written with its namespace because the member has the same name and hides it
    // inside this struct.
    liveops::PiggyBankOptIn PiggyBankOptIn;
    // The popup. Null when the JSON value is null, in which case the bank is not distributed.
    std::shared_ptr<CreativeModel> PiggyCreativeModel;
    // The icon, which is passed on ahead of the popup and is just as necessary for the bank to
    // count.
    std::shared_ptr<CreativeModel> PiggyIconCreativeModel;
    static const engine::JsonFieldTable<PiggyBankModel>& JsonFields();
};

struct PiggyBankResponse {
    // Null means the answer held no bank; the load then ends with an empty list.
    std::shared_ptr<liveops::PiggyBankModel> PiggyBankModel;
    static const engine::JsonFieldTable<PiggyBankResponse>& JsonFields();
};

// Copies the bank's own members into its creatives, in place.
class IPiggyBankModelCompiler {
public:
    virtual ~IPiggyBankModelCompiler() = default;
    // Either creative may be null, so an implementation has to check before it touches one.
    virtual void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) = 0;
};

// Runs its compilers in the order given, each on the model as the previous one left it. The
// pointers are used unchecked, so the list must not contain null.
class CompositePiggyBankModelCompiler : public IPiggyBankModelCompiler {
public:
    explicit CompositePiggyBankModelCompiler(std::vector<std::shared_ptr<IPiggyBankModelCompiler>> compilers)
        : piggyBankModelCompilers(std::move(compilers)) {}
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override {
        for (const auto& compiler : piggyBankModelCompilers) compiler->CompilePiggyBankModel(piggyBankModel);
    }

private:
    std::vector<std::shared_ptr<IPiggyBankModelCompiler>> piggyBankModelCompilers;
};

class IdPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
};
class ConfigRefPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
};
// Each "piggy_bank_container" entry becomes one that also carries the
// bank's opt-in state, at the same place, with the same type and name.
class OptInPiggyBankModelCompiler final : public IPiggyBankModelCompiler {
public:
    void CompilePiggyBankModel(PiggyBankModel& piggyBankModel) override;
    // Changes the layout of the given creative itself, so other holders of that creative see the
    // new entries too. A creative without a layout is left alone.
    static void ReplacePiggyBankContainerLayoutValue(CreativeModel& model, const PiggyBankOptIn& optIn);
};

// Id, config reference, then opt-in.
class LiveOpsPiggyBankModelCompiler final : public CompositePiggyBankModelCompiler {
public:
    LiveOpsPiggyBankModelCompiler();
};

// Compiles a bank and hands its icon, then its popup, to the mediator.
class PiggyBankCreativeModelsDistributor final : public ICreativeReceiver {
public:
    // Has to be called before Distribute has an effect, since it also creates the compiler.
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override;
    // Changes the given bank: its creatives leave here with the bank's values in them. Without a
    // mediator it returns and the bank stays untouched.
    void Distribute(PiggyBankModel& model);

private:
    // Null until set. Held strongly, unlike the weak pointer in LastingCreativeDistributor.
    std::shared_ptr<IMediator<CreativeModel>> mediator;
    std::shared_ptr<IPiggyBankModelCompiler> piggyBankModelCompiler;
};

// Asks the server for the current bank, one request after the other.
class PiggyBankRequestHandler final : public BaseRequestHandler {
public:
    PiggyBankRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<IHttpConnection> httpConnection,
                            std::shared_ptr<PiggyBankCreativeModelsDistributor> distributor,
                            std::shared_ptr<ICreativeContainer> creativeContainer,
                            std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

protected:
    // A request in progress holds its own references to the collaborators below, taken before its
    // first wait.
    engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<PiggyBankCreativeModelsDistributor> piggyBankCreativeModelsDistributor;
    // The same container the module waits on; used directly only when the answer has no complete
    // bank.
    std::shared_ptr<ICreativeContainer> creativeContainer;
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator;
};

class IPiggyBankCreativeModule {
public:
    virtual ~IPiggyBankCreativeModule() = default;
    // The bank's icon, then its popup; empty when the server offers none.
    virtual engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBank() = 0;
};

// Owns the whole chain for as long as it lives. Each load makes a new request; the creatives of an
// earlier load are not handed out again.
class PiggyBankCreativeModule final : public IPiggyBankCreativeModule {
public:
    PiggyBankCreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                            std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                            std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                            std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                            std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                            std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                            std::shared_ptr<ITriggersFacade> triggersFacade, std::shared_ptr<IHttpConnection> httpConnection,
                            std::shared_ptr<IRequestHandler> initRequestHandler,
                            std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

    engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBank() override;
    const std::shared_ptr<PiggyBankCreativeContainer>& CreativeContainer() const { return creativeContainer; }

private:
    // Shared with the processor, the request handler and the failure handler, which keep it alive
    // on their own.
    std::shared_ptr<PiggyBankCreativeContainer> creativeContainer;
    std::shared_ptr<CreativeProcessor> creativeProcessor;
    std::shared_ptr<CreativeModelReceivedMediator> mediator;
    std::shared_ptr<PiggyBankRequestHandler> piggyBankRequestHandler;
    // Declared after the processor on purpose of order: members are destroyed in reverse, so the
    // subscription goes before the module lets go of the processor whose event it listens to.
    engine::Subscription failedSubscription;
};

class PiggyBankCreativeModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
