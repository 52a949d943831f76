/*
 * Loads the skin configuration from a packaged resource and maps its one JSON field onto the
 * object. Callers see a null pointer both when the resource is absent and when reading it throws;
 * only the second is logged.
 */
#include "sdk/engagement/flow/reskin/reskinner_config.h"

#include <exception>
#include <optional>

#include "engine/json/json_fields.h"
#include "engine/json/json_text.h"
#include "engine/resources/resources.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn::flow {

const engine::JsonFieldTable<ReskinnerConfig>& ReskinnerConfig::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ReskinnerConfig>(engine::JsonField("activeSkinId", &ReskinnerConfig::activeSkinId));
    return table;
}

std::shared_ptr<ReskinnerConfig> ReskinnerConfigProvider::ReskinnerConfig() const {
    try {
        const std::optional<engine::Json> json = engine::Resources::LoadJson(ResourceName);
        if (!json) return nullptr;
        // The qualified name is needed because the method of the same name hides the class in this
        // scope.
        auto config = std::make_shared<bfn::flow::ReskinnerConfig>();
        engine::FromJson(*json, *config);
        return config;
    } catch (const std::exception& error) {
        // Error() may give null, and then nothing is logged.
        if (const ILogHandler* log = LoggerFactory::Default()->GetLogger<ReskinnerConfigProvider>()->Error())
            log->Log(std::string("The skin configuration cannot be read, so no skin is active: ") + error.what());
        return nullptr;
    }
}

}  // namespace bfn::flow
