#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "foundation/records/email_data_model.h"

namespace lexiburst {

// A prepared e-mail in the scene (the support e-mail derives from it).
class OpenEmailCtrl : public engine::Behaviour {
public:
    std::shared_ptr<EmailDataModel> emailData;

    // Opens emailData when set.
    virtual void OpenEmail();
    // Opens data when it is not none.
    virtual void OpenEmail(const std::shared_ptr<EmailDataModel>& data);
};

}  // namespace lexiburst
