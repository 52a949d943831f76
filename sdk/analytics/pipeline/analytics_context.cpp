#include "sdk/analytics/pipeline/analytics_context.h"

namespace bfn {

AnalyticsContext AnalyticsContext::Clone() const {
    AnalyticsContext copy;
    if (context) copy.context = std::make_shared<AnalyticsDictionary>(*context);
    return copy;
}

void AnalyticsContext::SetValue(const std::string& key, AnalyticsValue value) {
    if (!context) context = std::make_shared<AnalyticsDictionary>();
    context->Set(key, std::move(value));
}

void AnalyticsContext::CastError(const std::string& key, const AnalyticsValue& stored, const char* wanted) {
    throw AnalyticsContextCastError("The analytics context value \"" + key + "\" is " + stored.TypeName() +
                                    ", not " + wanted);
}

}  // namespace bfn
