#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lexiburst {

// A link in the scene (the legal pages derive from it).
class OpenUrlCtrl : public engine::Behaviour {
public:
    std::string url;

    virtual void OpenUrl();
    virtual void OpenUrl(const std::string& newUrl);
};

}  // namespace lexiburst
