/*
 * Loads the shop catalogue and keeps the one in use in the shared LiveOpsUser. ShopModule wires
 * the chain: a caching loader picks the file or the server by the init request's token, and the
 * server path runs through a plain loader to the request handler. The loaders return nothing; the
 * catalogue and the success flag travel through LiveOpsUser, where ShopModule picks them up once
 * the load has finished. The coroutines copy the shared pointers they need into locals before
 * waiting, so they touch no member after a suspension.
 */
#include "sdk/liveops/modules/shop/shop_module.h"

#include <utility>

#include "engine/storage/storage.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/core/service_locator.h"
#include "sdk/liveops/core/trigger_request_handler.h"

namespace bfn::liveops {

namespace {

// A null handler means info messages are dropped, but the caller has built the text by then either
// way.
void Info(const std::shared_ptr<ILogger<>>& logger, const std::string& message) {
    if (const ILogHandler* info = logger->Info()) info->Log(message);
}

}  // namespace

// The parameter is moved into the member first, and the logger is made from the member. This
// relies on loggerFactory being declared before logger in the class, as members are initialised in
// declaration order.
ShopCache::ShopCache(std::shared_ptr<ILoggerFactory> factory)
    : loggerFactory(std::move(factory)),
      logger(LiveOpsLoggerFactoryExtensions::GetFilesLogger(*loggerFactory)),
      filePath(engine::Storage::PersistentDataPath() / "LiveOps" / CacheFile) {}

// May return null, which is logged as "null" and passed on for the caller to deal with.
std::shared_ptr<Shop> ShopCache::LoadShop() {
    auto shop = JSON::DeserializeFromFile<std::shared_ptr<liveops::Shop>>(filePath, *loggerFactory, nullptr);
    Info(logger, "Load shop from cache " + DescribeShop(shop) + ".");
    return shop;
}

// Null is written too, so the file follows the catalogue in use even when there is none. The log
// line comes before the write and does not prove that it worked.
void ShopCache::CacheShop(std::shared_ptr<liveops::Shop> shop) {
    Info(logger, "Cache shop " + DescribeShop(shop) + ".");
    JSON::SerializeToFile(filePath, shop, *loggerFactory, engine::FileAccess::OwnerOnly);
}

LoadShopRequestHandler::LoadShopRequestHandler(bool completed, RequestOrder order, std::shared_ptr<LiveOpsUser> user,
                                               std::shared_ptr<IHttpConnection> connection,
                                               std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> creator,
                                               ILoggerFactory& loggerFactory)
    : BaseRequestHandler(completed, order, std::move(connection)),
      liveOpsUser(std::move(user)),
      liveOpsRequestCreator(std::move(creator)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)) {}

// The request and the connection are passed to Post by reference, so the locals holding them must
// live until the answer is in.
engine::Task<> LoadShopRequestHandler::HandleAsync() {
    Info(logger, "Load shop");
    const auto request = liveOpsRequestCreator->Create();
    const auto connection = httpConnection;
    const auto user = liveOpsUser;
    const auto response = co_await HttpConnectionExtensions::Post<LiveOpsRequest, LiveOpsResponse, ErrorResponse>(
        *connection, RequestPaths::Catalog, *request);
    // A success whose body could not be read brings no catalogue: the one in
    // use stays rather than being set to none.
    const bool successful = HttpStatusCodeExtensions::IsSuccess(response.StatusCode()) && response.Data();
    if (successful) {
        user->SetShop(response.Data()->Shop);
        // Passes the attributes this request carried, not those the user holds by now. After a
        // failure the call is skipped, so unsent attributes are not taken for sent.
        user->ClearSentAttributes(request->Attributes);
    }
    // Set on failure as well, so a success from an earlier load does not linger.
    user->LastShopRequestWasSuccessful = successful;
}

engine::Task<> LiveOpsShopLoader::LoadShopAsync() {
    const auto handler = requestHandler;
    co_await handler->InvokeAsync();
}

CacheProxyShopLoader::CacheProxyShopLoader(std::shared_ptr<IShopLoader> loader, std::shared_ptr<RequestToken> token,
                                           std::shared_ptr<LiveOpsUser> user, std::shared_ptr<IShopCache> cache,
                                           ILoggerFactory& loggerFactory)
    : shopLoader(std::move(loader)),
      initRequestToken(std::move(token)),
      liveOpsUser(std::move(user)),
      shopCache(std::move(cache)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> CacheProxyShopLoader::LoadShopAsync() {
    const auto user = liveOpsUser;
    const auto cache = shopCache;
    // While the init request holds its token, no catalogue request is sent. The flag becomes false
    // because no server answered, even if the file held a catalogue, and the early return avoids
    // writing back what was just read.
    if (!initRequestToken->Free()) {
        Info(logger, "Init request in progress, load shop from cache.");
        user->SetShop(cache->LoadShop());
        user->LastShopRequestWasSuccessful = false;
        co_return;
    }
    Info(logger, "Init request was successful, request shop from server.");
    const auto loader = shopLoader;
    co_await loader->LoadShopAsync();
    // Read from the user after the wait, so a success stores the new catalogue and a failed
    // request stores the previous one again.
    cache->CacheShop(user->Shop());
}

ShopModule::ShopModule(std::shared_ptr<LiveOpsUser> user, std::shared_ptr<IRequestHandler> triggerRequestHandler,
                       std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
                       std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator,
                       std::shared_ptr<IRequestHandler> initRequestHandler)
    : liveOpsUser(std::move(user)) {
    const auto handler = std::make_shared<LoadShopRequestHandler>(true, RequestOrder::Waiting, liveOpsUser, std::move(httpConnection),
                                                                  std::move(liveOpsRequestCreator), *loggerFactory);
    // The same token serves twice: it blocks the handler, and it tells the caching loader when to
    // use the file. The trigger request's token goes to the handler alone, so a running trigger
    // request delays a load but does not switch it to the cache.
    const auto initToken = initRequestHandler->RequestToken();
    handler->AddBlockingRequestToken(initToken);
    handler->AddBlockingRequestToken(triggerRequestHandler->RequestToken());
    const auto loader = std::make_shared<LiveOpsShopLoader>(handler);
    // Takes the shared pointer, not a reference like the others, because the cache keeps the
    // factory for its later file reads and writes.
    const auto cache = std::make_shared<ShopCache>(loggerFactory);
    shopLoader = std::make_shared<CacheProxyShopLoader>(loader, initToken, liveOpsUser, cache, *loggerFactory);
}

// Asks the user on each call, so a caller sees the result of the latest load, but a pointer it
// kept earlier still refers to the old catalogue.
std::shared_ptr<Shop> ShopModule::Shop() const { return liveOpsUser->Shop(); }

engine::Task<ShopResult> ShopModule::LoadShopAsync() {
    const auto user = liveOpsUser;
    const auto loader = shopLoader;
    co_await loader->LoadShopAsync();
    // A false flag can come with a usable catalogue: the cached one during init, or the previous
    // one after a failed request.
    co_return ShopResult{user->Shop(), user->LastShopRequestWasSuccessful};
}

// The services asked for here must be registered first. The one found under plain IRequestHandler
// is used as the init handler and goes last, the trigger handler second; both fit the same
// parameter type, so swapping them would compile and tie the choice of the cache to the wrong
// request.
void ShopModuleInstaller::Install(IServiceLocator& serviceLocator) {
    auto module = std::make_shared<ShopModule>(
        serviceLocator.GetService<LiveOpsUser>(), serviceLocator.GetService<TriggerRequestHandler>(),
        serviceLocator.GetService<ILoggerFactory>(), serviceLocator.GetService<IHttpConnection>(),
        serviceLocator.GetService<ILiveOpsRequestCreator<LiveOpsRequest>>(), serviceLocator.GetService<IRequestHandler>());
    serviceLocator.RegisterService<IShopModule>(std::move(module));
}

}  // namespace bfn::liveops
