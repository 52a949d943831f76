#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/tasks/task_completion_source.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/flow/views/view.h"
#include "sdk/engagement/localization/package/localization_params.h"
#include "sdk/engagement/pavilion/ui/button.h"

namespace engine {
class Text;
}

namespace lexiburst {

// Why the shop could not show its offers, until the player dismisses it.
class ShopStatusView : public bfn::flow::View, public IShopStatusView {
public:
    // The three terms a message is made of.
    struct Content {
        std::string HeaderText;
        std::string MessageText;
        std::string ButtonText;
    };

    engine::Ref<engine::Text> _headerLabel;
    engine::Ref<bfn::LocalizedText> _messageLabel;
    engine::Ref<engine::Text> _buttonLabel;
    engine::Ref<bfn::LocalizationParams> _messageLabelParams;
    engine::Ref<bfn::pavilion::Button> _button;
    Content _failedToOpenShop;
    Content _failedToFetchCatalog;
    Content _noProductsAvailable;
    // The store's name, for messages that send the player there.
    std::string _googleStore;

    // Completes once the player has dismissed the screen, or at once for a
    // code it has no message for; also when the screen is destroyed first.
    engine::Task<> DisplayErrorMessage(int errorCode, std::optional<std::string> info) override;

    int SortingOrder() const override;
    void SetSortingOrder(int sortingOrder) override;

    void OnDestroy() override;

private:
    const Content* ContentFor(int errorCode) const;
    void Dismissed();

    std::shared_ptr<bfn::ILogger<ShopStatusView>> _logger;
    std::shared_ptr<engine::TaskCompletionSource<bool>> _waiting;
    engine::Subscription _buttonClicked;
};

}  // namespace lexiburst
