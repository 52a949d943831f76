/*
 * Fetches the server's current piggy bank and turns it into up to two ready creatives. A load
 * first takes a wait on the creative container, then invokes the request handler. A usable answer
 * goes to the distributor, which copies the bank's own values into both creatives and notifies the
 * mediator of the icon, then the popup. The creative processor works on them and fills the same
 * container, which ends the wait. The container is the meeting point of processor, failure handler
 * and request handler, and the code keeps to two entries for each request, with null standing for
 * a creative that could not be had.
 */
#include "sdk/liveops/creatives/piggy_bank.h"

#include <algorithm>

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/json_members.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/popup/offer_interactivity.h"

namespace bfn::liveops {

namespace {

// One creative model inside the bank, read as the campaigns' creatives are.
struct CreativeModelConverter {
    // Gives back the JSON kept in source, or JSON null for no creative. The compilers below change
    // Id, ConfigRef and Layout but not source, so their changes do not show up in what is written
    // here.
    static engine::Json Write(const std::shared_ptr<CreativeModel>& value, engine::JsonWriteContext&) {
        return value ? value->source : engine::Json();
    }
    static void Read(const engine::Json& json, std::shared_ptr<CreativeModel>& value) {
        // A JSON null becomes a null pointer, which HandleAsync later treats as a bank that cannot
        // be shown.
        value = json.is_null() ? nullptr : CreativeModel::Read(json);
    }
};

// An absent key means false, but a value of another kind throws instead of being converted: a
// number 1 or the text "true" is an error here.
bool ReadFlag(const engine::Json& json, const char* key) {
    const engine::Json* value = json_members::Member(json, key);
    if (!value) return false;
    if (!value->is_boolean()) throw engine::JsonError(std::string("expected a boolean for \"") + key + "\"");
    return value->get<bool>();
}

struct PiggyBankOptInConverter {
    static engine::Json Write(const PiggyBankOptIn& value, engine::JsonWriteContext&) {
        return engine::Json{{"required", value.Required}, {"opted_in", value.OptedIn}};
    }
    static void Read(const engine::Json& json, PiggyBankOptIn& value) {
        // A null leaves the value as it was, while an object sets both flags. So {"required":
        // true} gives Required true and OptedIn false, even if OptedIn was true before.
        if (json.is_null()) return;
        if (!json.is_object()) throw engine::JsonError("expected an object for \"opt_in\"");
        value.Required = ReadFlag(json, "required");
        value.OptedIn = ReadFlag(json, "opted_in");
    }
};

// Calls apply for the icon, then the popup, and skips a null one, so the compilers need no null
// checks of their own. The callable is used twice and is therefore not forwarded.
template <typename F>
void ForBothCreatives(PiggyBankModel& model, F&& apply) {
    if (model.PiggyIconCreativeModel) apply(*model.PiggyIconCreativeModel);
    if (model.PiggyCreativeModel) apply(*model.PiggyCreativeModel);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Note the key "piggy", which is the popup; the icon has a key of its own.
const engine::JsonFieldTable<PiggyBankModel>& PiggyBankModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<PiggyBankModel>(
        engine::JsonField("id", &PiggyBankModel::Id), engine::JsonField("config_ref", &PiggyBankModel::ConfigRef),
        engine::JsonField<PiggyBankOptInConverter>("opt_in", &PiggyBankModel::PiggyBankOptIn),
        engine::JsonField<CreativeModelConverter>("piggy", &PiggyBankModel::PiggyCreativeModel),
        engine::JsonField<CreativeModelConverter>("icon", &PiggyBankModel::PiggyIconCreativeModel));
    return table;
}

const engine::JsonFieldTable<PiggyBankResponse>& PiggyBankResponse::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<PiggyBankResponse>(engine::JsonField("piggy_bank", &PiggyBankResponse::PiggyBankModel));
    return table;
}

// Overwrites whatever id each creative was read with, so both carry the bank's.
void IdPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& model) {
    ForBothCreatives(model, [&](CreativeModel& creative) { creative.Id = model.Id; });
}

void ConfigRefPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& model) {
    ForBothCreatives(model, [&](CreativeModel& creative) { creative.ConfigRef = model.ConfigRef; });
}

// Both creatives get the same opt-in state, which is read from the bank and not from the
// creatives.
void OptInPiggyBankModelCompiler::CompilePiggyBankModel(PiggyBankModel& model) {
    ForBothCreatives(model, [&](CreativeModel& creative) { ReplacePiggyBankContainerLayoutValue(creative, model.PiggyBankOptIn); });
}

void OptInPiggyBankModelCompiler::ReplacePiggyBankContainerLayoutValue(CreativeModel& model, const PiggyBankOptIn& optIn) {
    // A creative may come without a layout; there is then nothing to replace.
    if (!model.Layout) return;
    // The entry is taken by reference so that the assignment changes the layout itself. The cast
    // result points into the old entry, which may be freed by that assignment, so type, name and
    // amounts are read while the new entry is being built. Only the slot's content changes, not
    // the number or order of entries, which keeps the loop valid.
    for (auto& entry : *model.Layout)
        if (const auto* amounts = dynamic_cast<const ElementLayout<PiggyBankContainerLayoutValue>*>(entry.get()))
            entry = std::make_shared<ElementLayout<OptInPiggyBankContainerLayoutValue>>(
                amounts->Type(), amounts->InternalName(), std::make_shared<OptInPiggyBankContainerLayoutValue>(optIn, amounts->Value()));
}

// The three steps write different members (Id, ConfigRef and layout entries) and read only the
// bank's own values, so none depends on the result of another.
LiveOpsPiggyBankModelCompiler::LiveOpsPiggyBankModelCompiler()
    : CompositePiggyBankModelCompiler({std::make_shared<IdPiggyBankModelCompiler>(), std::make_shared<ConfigRefPiggyBankModelCompiler>(),
                                       std::make_shared<OptInPiggyBankModelCompiler>()}) {}

// Creates the compiler together with the mediator, so the one null check in Distribute covers
// both.
void PiggyBankCreativeModelsDistributor::SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> value) {
    mediator = std::move(value);
    piggyBankModelCompiler = std::make_shared<LiveOpsPiggyBankModelCompiler>();
}

void PiggyBankCreativeModelsDistributor::Distribute(PiggyBankModel& model) {
    if (!mediator) return;
    // Must come before the notifications: the mediator is handed these same model objects, not
    // copies, and has to see them with id, config reference and opt-in state already filled in.
    piggyBankModelCompiler->CompilePiggyBankModel(model);
    mediator->Notify(this, model.PiggyIconCreativeModel);
    mediator->Notify(this, model.PiggyCreativeModel);
}

PiggyBankRequestHandler::PiggyBankRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<IHttpConnection> httpConnection,
                                                 std::shared_ptr<PiggyBankCreativeModelsDistributor> distributor,
                                                 std::shared_ptr<ICreativeContainer> container,
                                                 std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> creator)
    : BaseRequestHandler(completed, requestOrder, std::move(httpConnection)),
      piggyBankCreativeModelsDistributor(std::move(distributor)),
      creativeContainer(std::move(container)),
      liveOpsRequestCreator(std::move(creator)) {}

// Sends one request and sees to it that the waiting load gets its two entries, either through the
// distributor or as nulls.
engine::Task<> PiggyBankRequestHandler::HandleAsync() {
    const auto request = liveOpsRequestCreator->Create();
    // These copies live in the coroutine's frame, so connection, distributor and container stay
    // alive across the wait without reaching through the handler again.
    const auto connection = httpConnection;
    const auto distributor = piggyBankCreativeModelsDistributor;
    const auto container = creativeContainer;
    const auto response = co_await HttpConnectionExtensions::Post<LiveOpsRequest, PiggyBankResponse, ErrorResponse>(
        *connection, RequestPaths::PiggyBankCurrent, *request);
    const auto& data = response.Data();
    // The bank counts only when both creatives are there, and the checks run from the outside in
    // so that no null is followed. An answer with an icon but a null "piggy" is handled like no
    // bank at all: the load ends empty, not with the icon alone.
    if (HttpStatusCodeExtensions::IsSuccess(response.StatusCode()) && data && data->PiggyBankModel &&
        data->PiggyBankModel->PiggyCreativeModel && data->PiggyBankModel->PiggyIconCreativeModel) {
        // Leaving right after this matters. The processor accounts for both places from here on,
        // and adding the nulls below as well would make four entries for a load that expects two.
        distributor->Distribute(*data->PiggyBankModel);
        co_return;
    }
    // Two absent entries end the waiting load with nothing.
    container->EnqueueCreative(nullptr);
    container->EnqueueCreative(nullptr);
}

// Wires one container into everything that can fill it, so the order of construction follows the
// dependencies: container, distributor and fabric, processor, mediator, then the request handler.
PiggyBankCreativeModule::PiggyBankCreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                                                 std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                                 std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                                 std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                                                 std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                                                 std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                                                 std::shared_ptr<ITriggersFacade> triggersFacade,
                                                 std::shared_ptr<IHttpConnection> httpConnection,
                                                 std::shared_ptr<IRequestHandler> initRequestHandler,
                                                 std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator) {
    creativeContainer = std::make_shared<PiggyBankCreativeContainer>();
    // The list is optional. The container itself is added, not a snapshot, so later loads are
    // reflected through the same entry.
    if (filesInUse) filesInUse->push_back(creativeContainer);
    const auto distributor = std::make_shared<PiggyBankCreativeModelsDistributor>();
    // The logger factory is copied here, not moved, because the processor below still needs it.
    const auto fabric = std::make_shared<PiggyBankLayoutInteractivityFabric>(std::move(triggersFacade), loggerFactory);
    creativeProcessor = std::make_shared<CreativeProcessor>(std::move(liveFileDownloader), std::move(liveOpsProcessDelegate), loggerFactory,
                                                            fabric, creativeContainer, std::move(time), std::move(creativeModelProcessor),
                                                            std::move(instantiatePrefabFactory));
    // A creative that cannot be made still takes its place, so its load
    // ends instead of waiting for ever and a later load's creatives never
    // land in this load's container.
    failedSubscription = creativeProcessor->CreativeModelFailed.Add(
        [container = creativeContainer](CreativeProcessor&, const std::shared_ptr<CreativeModel>&) { container->EnqueueCreative(nullptr); });
    // Joins the distributor to the processor, so it has to follow the creation of both.
    mediator = CreativeModelReceivedMediator::Create(distributor, creativeProcessor);
    piggyBankRequestHandler = std::make_shared<PiggyBankRequestHandler>(true, RequestOrder::Waiting, std::move(httpConnection), distributor,
                                                                        creativeContainer, std::move(liveOpsRequestCreator));
    // Ties the piggy bank request to the init request's token; without an init handler nothing is
    // added.
    if (initRequestHandler) piggyBankRequestHandler->AddBlockingRequestToken(initRequestHandler->RequestToken());
}

engine::Task<std::vector<std::shared_ptr<Creative>>> PiggyBankCreativeModule::LoadPiggyBank() {
    // The wait is taken before the request is invoked, so entries that arrive while Invoke is
    // still running already find it.
    auto containerTask = creativeContainer->GetPiggyCreativeContainer();
    piggyBankRequestHandler->Invoke();
    const std::shared_ptr<liveops::CreativeContainer> container = co_await containerTask;
    std::vector<std::shared_ptr<Creative>> creatives;
    // Drops the nulls that only served to complete the count, so the result holds zero, one or two
    // creatives. If the icon failed and the popup did not, the popup is the first element: a
    // caller cannot tell them apart by position alone.
    for (const auto& creative : container->Creatives())
        if (creative) creatives.push_back(creative);
    co_return creatives;
}

// Looks up its services right away, so they have to be registered before this runs. The registered
// IRequestHandler is taken as the init request that goes first. The files-in-use list and that
// handler are the two the module's constructor accepts as null.
void PiggyBankCreativeModuleInstaller::Install(IServiceLocator& serviceLocator) {
    auto time = serviceLocator.GetService<ITime>();
    auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
    auto downloader = serviceLocator.GetService<ILiveOpsFileDownloader>();
    auto processDelegate = serviceLocator.GetService<ILiveOpsProcessDelegate>();
    auto modelProcessor = serviceLocator.GetService<ICreativeModelProcessor>();
    auto filesInUse = serviceLocator.GetService<LiveOpsFilesInUseList>();
    auto instantiateFactory = serviceLocator.GetService<ICreativeInstantiatePrefabFactory>();
    auto triggers = serviceLocator.GetService<ITriggersFacade>();
    auto connection = serviceLocator.GetService<IHttpConnection>();
    auto initHandler = serviceLocator.GetService<IRequestHandler>();
    auto requestCreator = serviceLocator.GetService<ILiveOpsRequestCreator<LiveOpsRequest>>();
    serviceLocator.RegisterService<IPiggyBankCreativeModule>(std::make_shared<PiggyBankCreativeModule>(
        std::move(time), std::move(loggerFactory), std::move(downloader), std::move(processDelegate), std::move(modelProcessor),
        std::move(filesInUse), std::move(instantiateFactory), std::move(triggers), std::move(connection), std::move(initHandler),
        std::move(requestCreator)));
}

}  // namespace bfn::liveops
