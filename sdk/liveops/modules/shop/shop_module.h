#pragma once

#include <filesystem>
#include <memory>

#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace bfn::liveops {

class LiveOpsUser;

// A catalogue load's outcome: the catalogue in use after it, and whether
// its server request succeeded.
struct ShopResult {
    std::shared_ptr<liveops::Shop> Shop;
    bool RequestWasSuccessful = false;
};

class IShopModule {
public:
    virtual ~IShopModule() = default;
    virtual std::shared_ptr<liveops::Shop> Shop() const = 0;
    virtual engine::Task<ShopResult> LoadShopAsync() = 0;
};

class IShopLoader {
public:
    virtual ~IShopLoader() = default;
    virtual engine::Task<> LoadShopAsync() = 0;
};

class IShopCache {
public:
    virtual ~IShopCache() = default;
    virtual std::shared_ptr<liveops::Shop> LoadShop() = 0;
    virtual void CacheShop(std::shared_ptr<liveops::Shop> shop) = 0;
};

// "LiveOps/shop.json": the catalogue in use, "null" for none. Its offers'
// purchase intents are signed tokens, so only the owner may read it, and
// the log names the catalogue, not its content.
class ShopCache final : public IShopCache {
public:
    static constexpr const char* CacheFile = "shop.json";

    explicit ShopCache(std::shared_ptr<ILoggerFactory> loggerFactory);

    std::shared_ptr<liveops::Shop> LoadShop() override;
    void CacheShop(std::shared_ptr<liveops::Shop> shop) override;
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<ILogger<>> logger;
    std::filesystem::path filePath;
};

// Asks the server for the catalogue, after any init or trigger request in
// flight; a readable success replaces the catalogue in use.
class LoadShopRequestHandler final : public BaseRequestHandler {
public:
    LoadShopRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<LiveOpsUser> liveOpsUser,
                           std::shared_ptr<IHttpConnection> httpConnection,
                           std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator, ILoggerFactory& loggerFactory);

protected:
    engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator;
    std::shared_ptr<ILogger<>> logger;
};

class LiveOpsShopLoader final : public IShopLoader {
public:
    explicit LiveOpsShopLoader(std::shared_ptr<IRequestHandler> requestHandler) : requestHandler(std::move(requestHandler)) {}
    engine::Task<> LoadShopAsync() override;

private:
    std::shared_ptr<IRequestHandler> requestHandler;
};

// While the init request runs the catalogue comes from the cache file;
// otherwise from the server, and the catalogue in use is cached after.
class CacheProxyShopLoader final : public IShopLoader {
public:
    CacheProxyShopLoader(std::shared_ptr<IShopLoader> shopLoader, std::shared_ptr<RequestToken> initRequestToken,
                         std::shared_ptr<LiveOpsUser> liveOpsUser, std::shared_ptr<IShopCache> shopCache, ILoggerFactory& loggerFactory);

    engine::Task<> LoadShopAsync() override;

private:
    std::shared_ptr<IShopLoader> shopLoader;
    std::shared_ptr<RequestToken> initRequestToken;
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<IShopCache> shopCache;
    std::shared_ptr<ILogger<>> logger;
};

// The catalogue the live-ops server has the game's shop sell.
class ShopModule final : public IShopModule {
public:
    ShopModule(std::shared_ptr<LiveOpsUser> liveOpsUser, std::shared_ptr<IRequestHandler> triggerRequestHandler,
               std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
               std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator,
               std::shared_ptr<IRequestHandler> initRequestHandler);

    std::shared_ptr<liveops::Shop> Shop() const override;
    engine::Task<ShopResult> LoadShopAsync() override;

private:
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<IShopLoader> shopLoader;
};

class ShopModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
