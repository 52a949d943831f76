/*
 * Names the files of the two saved app-information records and makes the default record for each.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sdk/core/app_info/app_info_data.h"
#include "sdk/core/app_info/data_regulations_info_data.h"

namespace bfn {

struct AppInfoConstants {
    // A relative path, joined with the platform's own separator: a backslash between folder and
    // file on Windows, a forward slash elsewhere.
    static std::string AppInfoDataPath() { return (std::filesystem::path("AppInfo") / "AppInfoData.json").string(); }
    static std::string DataRegulationsInfoDataPath() {
        return (std::filesystem::path("AppInfo") / "DataRegulationsInfoData.json").string();
    }
    // Made anew at each call, so no two users share one record.
    static std::shared_ptr<AppInfoData> DefaultAppInfoData() { return std::make_shared<AppInfoData>(); }
    static std::shared_ptr<DataRegulationsInfoData> DefaultDataRegulationsData() {
        return std::make_shared<DataRegulationsInfoData>();
    }
};

}  // namespace bfn
