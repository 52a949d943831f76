/*
 * Binds the JSON keys of the notification settings to their members and turns a category record
 * into the request the host's service takes. Each table is a function-local static, built on the
 * first call and handed out by reference from then on.
 */
#include "meta/lives/local_notifications_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LocalNotificationDataModel>& LocalNotificationDataModel::JsonFields() {
    using M = LocalNotificationDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(JsonField("categoryId", &M::categoryId),
                                                        JsonField("title", &M::title), JsonField("body", &M::body),
                                                        JsonField("minFromNow", &M::minFromNow));
    return table;
}

bfn::CategoryRequest LocalNotificationCategoryDataModel::ToCategoryRequest() const {
    // The id goes in through the constructor and the rest is copied by hand, so a field added to
    // the record has to be added here as well as in JsonFields to reach the service.
    bfn::CategoryRequest request(id);
    request.CategoryName = name;
    request.CategoryDescription = description;
    request.ShowBadge = showBadge;
    request.ShowInForeground = showInForeground;
    return request;
}

const engine::JsonFieldTable<LocalNotificationCategoryDataModel>& LocalNotificationCategoryDataModel::JsonFields() {
    using M = LocalNotificationCategoryDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("id", &M::id), JsonField("name", &M::name), JsonField("description", &M::description),
        JsonField("showBadge", &M::showBadge), JsonField("showInForeground", &M::showInForeground));
    return table;
}

const engine::JsonFieldTable<LocalNotificationsConfigDataModel>& LocalNotificationsConfigDataModel::JsonFields() {
    using M = LocalNotificationsConfigDataModel;
    using engine::JsonField;
    // Inherited members, `enabled` among them, are not listed here; the base's own table is passed
    // in for them.
    static const auto table = engine::MakeJsonFields<M>(BaseConfigDataModel::JsonFields(),
                                                        JsonField("notifications", &M::notifications),
                                                        JsonField("categories", &M::categories));
    return table;
}

}  // namespace lexiburst
