#include "sdk/analytics/pipeline/session_composer.h"

#include <stdexcept>
#include <utility>

#include "sdk/analytics/pipeline/session_decorators.h"
#include "sdk/core/data/persistent_data_source.h"

namespace bfn {

SessionComposer::SessionComposer(ILifecycleEvents& lifecycleEvents, std::shared_ptr<IAnalytics> analytics,
                                 IDateTimeProvider& dateTimeProvider) {
    if (!analytics) throw std::invalid_argument("SessionComposer needs an analytics pipeline");
    auto dataSource = std::make_shared<PersistentDataSource<SessionInfoData>>(SessionConstants::SessionInfoDataPath(),
                                                                              SessionConstants::DefaultSessionInfoData());
    _sessionService = std::make_shared<bfn::SessionService>(std::move(dataSource), dateTimeProvider, lifecycleEvents, analytics);
    analytics->AddDecorators({std::make_shared<SessionNumberDecorator>(_sessionService),
                              std::make_shared<LastShownScreenDecorator>()},
                             {"Global"});
}

void SessionComposer::Initialize() { _sessionService->Initialize(); }

}  // namespace bfn
