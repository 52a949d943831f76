/*
 * Declares a thin asynchronous client for browsing banks and levels and for loading or saving one
 * level. Ids link the calls: a bank's id goes to GetLevelDescriptions, and a level's id to
 * LoadLevelData or SaveExistingLevel. Each call yields a task whose ResponseMessage is typed for
 * both the success and the error answer. The shared GameServerClient is the one thing an instance
 * holds, so the calls need no set order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/tasks/task.h"
#include "host_bridge/game_server/level_bank/error_response.h"
#include "host_bridge/game_server/level_bank/game_server_client.h"
#include "host_bridge/game_server/level_bank/level_bank_requests.h"
#include "host_bridge/game_server/level_bank/level_bank_responses.h"

namespace lexiburst::level_bank {

// The level-bank service for level tools: banks, the levels in a bank, one
// level's record, and saving a layout. The game itself makes none.
class LevelsBankClient {
public:
    // The paths start with "/" and end without one, because they are joined by plain
    // concatenation.
    static constexpr const char* BaseUri = "/api/internal/levelbank";
    static constexpr const char* BanksUri = "/banks";
    static constexpr const char* LevelLayoutsUri = "/level_layouts";
    // Keep this in step with LevelLayoutsUri: LoadLevelData builds a level's address from this
    // constant, SaveExistingLevel from the other.
    static constexpr const char* LevelLayoutIdFormatUri = "/level_layouts/{0}";
    static constexpr const char* Per = "per";
    static constexpr const char* Page = "page";
    static constexpr const char* BankId = "bank_id";

    explicit LevelsBankClient(std::shared_ptr<GameServerClient> gameServerClient);

    engine::Task<ResponseMessage<LevelBanksSuccessResponse, ErrorResponse>> GetBanks(
        std::int32_t pageNumber, std::int32_t banksPerPage, std::optional<ParameterMap> filters = std::nullopt);
    engine::Task<ResponseMessage<LevelDescriptionsSuccessResponse, ErrorResponse>> GetLevelDescriptions(
        std::int32_t bankId, std::int32_t pageNumber, std::int32_t levelsPerPage,
        std::optional<ParameterMap> filters = std::nullopt);
    engine::Task<ResponseMessage<LoadLevelsSuccessResponse, ErrorResponse>> LoadLevelData(std::int32_t levelId);
    engine::Task<ResponseMessage<SaveLevelSuccessResponse, ErrorResponse>> SaveNewLevel(SaveLevelRequest request);
    engine::Task<ResponseMessage<SaveLevelSuccessResponse, ErrorResponse>> SaveExistingLevel(SaveLevelRequest request,
                                                                                              std::int32_t levelId);

private:
    std::shared_ptr<GameServerClient> _gameServerClient;
};

}  // namespace lexiburst::level_bank
