/*
 * Wraps the host's delegate so that translations come from the app's LocalizationManager.
 */
#include "sdk/liveops/core/live_ops_process_delegate.h"

#include <utility>

#include "sdk/engagement/localization/package/localization_manager.h"

namespace bfn::liveops {

// A null argument is replaced here, so the forwarding methods can use _delegate without checking
// it.
LiveOpsLocalizationProxyProcessDelegate::LiveOpsLocalizationProxyProcessDelegate(
    std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate)
    : _delegate(liveOpsProcessDelegate ? std::move(liveOpsProcessDelegate)
                                       : std::make_shared<NullLiveOpsProcessDelegate>()) {}

// Does not consult _delegate, so a host's own GetTranslation has no effect through this wrapper.
std::string LiveOpsLocalizationProxyProcessDelegate::GetTranslation(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

}  // namespace bfn::liveops
