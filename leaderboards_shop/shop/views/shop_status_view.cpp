/*
 * Shows the message for an error code and suspends the caller until the player presses the button,
 * a newer message takes over or the view is destroyed. DisplayErrorMessage fills the labels, opens
 * the screen and waits on a completion source that Dismissed and OnDestroy reach through _waiting.
 * A press completes it with true and leads on to the closing transition; the other two endings
 * give false and end the call there.
 */
#include "leaderboards_shop/shop/views/shop_status_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/controller/shop_result.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/pavilion/tasks/extensions.h"

namespace lexiburst {

const ShopStatusView::Content* ShopStatusView::ContentFor(int errorCode) const {
    switch (errorCode) {
        case ErrorCode::FailedToOpenShop: return &_failedToOpenShop;
        case ErrorCode::FailedToFetchCatalog: return &_failedToFetchCatalog;
        case ErrorCode::NoProductsAvailable: return &_noProductsAvailable;
        default: return nullptr;
    }
}

engine::Task<> ShopStatusView::DisplayErrorMessage(int errorCode, std::optional<std::string> info) {
    if (!_logger) _logger = bfn::LoggerFactory::Default()->GetLogger<ShopStatusView>();
    const Content* content = ContentFor(errorCode);
    // An unknown code ends the call here, before the screen or an earlier message's wait is
    // touched.
    if (!content) {
        if (const bfn::ILogHandler* warning = _logger->Warning())
            warning->Log("No content has been provided to handle error code " + std::to_string(errorCode) + ".");
        co_return;
    }
    const Content shown = *content;
    if (bfn::LocalizationParams* params = _messageLabelParams.Get()) {
        params->SetParameterValue("INFO", info.value_or(std::string()));
        params->SetParameterValue("APP_STORE", ShopViewTexts::Translate(_googleStore));
    }

    Close(true);
    if (bfn::LocalizedText* message = _messageLabel.Get()) message->SetTerm(shown.MessageText);
    if (engine::Text* header = _headerLabel.Get()) header->SetText(ShopViewTexts::Translate(shown.HeaderText));
    if (engine::Text* button = _buttonLabel.Get()) button->SetText(ShopViewTexts::Translate(shown.ButtonText));

    // A message shown while another waits takes over its wait: the earlier
    // caller is released rather than left hanging.
    if (_waiting) _waiting->TrySetResult(false);
    // The coroutine keeps its own pointer, since Dismissed and OnDestroy empty the member while
    // the task is still being awaited.
    const auto waiting = std::make_shared<engine::TaskCompletionSource<bool>>();
    _waiting = waiting;
    _buttonClicked.Reset();
    if (bfn::pavilion::Button* button = _button.Get())
        _buttonClicked = button->Clicked.Add([this](bfn::pavilion::IClickable*) { Dismissed(); });

    const bool instant = GetVisualObject() != nullptr;
    const engine::Ref<ShopStatusView> self(this);
    co_await bfn::pavilion::ScreenExtensions::OpenAsync(*this, instant);
    // False also means that a newer message took over: it uses the same screen, so this call must
    // leave it open.
    const bool clicked = co_await waiting->GetTask();
    // Destroyed meanwhile: nothing is left to close.
    if (!clicked || !self.Get()) co_return;
    co_await bfn::pavilion::ScreenExtensions::CloseAsync(*this, instant);
}

void ShopStatusView::Dismissed() {
    _buttonClicked.Reset();
    // Emptying the member first means that a second press, or a new message shown by the resumed
    // caller, finds no old wait to complete.
    if (const auto waiting = std::move(_waiting)) waiting->TrySetResult(true);
}

void ShopStatusView::OnDestroy() {
    _buttonClicked.Reset();
    if (const auto waiting = std::move(_waiting)) waiting->TrySetResult(false);
    bfn::flow::View::OnDestroy();
}

int ShopStatusView::SortingOrder() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->sortingOrder : 0;
}

void ShopStatusView::SetSortingOrder(int sortingOrder) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->sortingOrder = sortingOrder;
}

}  // namespace lexiburst
