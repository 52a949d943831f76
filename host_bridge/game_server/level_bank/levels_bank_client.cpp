/*
 * Turns level-bank calls into GET, POST and PUT requests on a shared GameServerClient. Each method
 * builds a path under BaseUri, adds parameters where it has them and returns the client's task
 * directly, so it does no waiting itself and leaves both success and error answers to the caller.
 */
#include "host_bridge/game_server/level_bank/levels_bank_client.h"

#include <string>
#include <utility>

namespace lexiburst::level_bank {

namespace {

// "/level_layouts/{0}" with the id in place of "{0}".
std::string LevelLayoutUri(std::int32_t levelId) {
    std::string uri = LevelsBankClient::LevelLayoutIdFormatUri;
    // The placeholder has to be present in LevelLayoutIdFormatUri: without it find gives npos and
    // replace throws std::out_of_range. The 3 is the length of "{0}".
    return uri.replace(uri.find("{0}"), 3, std::to_string(levelId));
}

// Adds no separator, so path has to start with "/": "/banks" gives
// "/api/internal/levelbank/banks".
std::string Under(const char* path) { return std::string(LevelsBankClient::BaseUri) + path; }

}  // namespace

LevelsBankClient::LevelsBankClient(std::shared_ptr<GameServerClient> gameServerClient)
    : _gameServerClient(std::move(gameServerClient)) {}

engine::Task<ResponseMessage<LevelBanksSuccessResponse, ErrorResponse>> LevelsBankClient::GetBanks(
    std::int32_t pageNumber, std::int32_t banksPerPage, std::optional<ParameterMap> filters) {
    ParameterMap parameters{{Per, banksPerPage}, {Page, pageNumber}};
    return _gameServerClient->GetRequest<LevelBanksSuccessResponse, ErrorResponse>(Under(BanksUri), std::move(parameters),
                                                                                   std::move(filters));
}

engine::Task<ResponseMessage<LevelDescriptionsSuccessResponse, ErrorResponse>> LevelsBankClient::GetLevelDescriptions(
    std::int32_t bankId, std::int32_t pageNumber, std::int32_t levelsPerPage, std::optional<ParameterMap> filters) {
    // The bank is chosen by a parameter, not by the path, so every bank's listing has the same
    // address.
    ParameterMap parameters{{Per, levelsPerPage}, {Page, pageNumber}, {BankId, bankId}};
    return _gameServerClient->GetRequest<LevelDescriptionsSuccessResponse, ErrorResponse>(
        Under(LevelLayoutsUri), std::move(parameters), std::move(filters));
}

engine::Task<ResponseMessage<LoadLevelsSuccessResponse, ErrorResponse>> LevelsBankClient::LoadLevelData(
    std::int32_t levelId) {
    // Joined by hand because Under takes a C string and LevelLayoutUri returns a std::string. Id
    // 42 gives "/api/internal/levelbank/level_layouts/42".
    return _gameServerClient->GetRequest<LoadLevelsSuccessResponse, ErrorResponse>(
        std::string(BaseUri) + LevelLayoutUri(levelId), std::nullopt, std::nullopt);
}

engine::Task<ResponseMessage<SaveLevelSuccessResponse, ErrorResponse>> LevelsBankClient::SaveNewLevel(
    SaveLevelRequest request) {
    return _gameServerClient->PostRequest<SaveLevelSuccessResponse, ErrorResponse>(std::move(request),
                                                                                   Under(LevelLayoutsUri));
}

engine::Task<ResponseMessage<SaveLevelSuccessResponse, ErrorResponse>> LevelsBankClient::SaveExistingLevel(
    SaveLevelRequest request, std::int32_t levelId) {
    // Reaches the same address as LoadLevelData for the same id. SaveNewLevel has no id yet, so it
    // posts to the collection and learns the id from the answer.
    return _gameServerClient->PutRequest<SaveLevelSuccessResponse, ErrorResponse>(
        std::move(request), Under(LevelLayoutsUri) + "/" + std::to_string(levelId));
}

}  // namespace lexiburst::level_bank
