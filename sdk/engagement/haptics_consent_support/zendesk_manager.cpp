/*
 * Runs the support screens as one scene object at a time. Open destroys an earlier object,
 * instantiates the template, waits for its component to report a status, subscribes to the screen
 * events and then shows the ticket or help-centre screen. Once the support screen reports that it
 * opened, it is given the stored credentials and the hidden fields, matched to numeric ids through
 * its CSV table. Closing, replacing and a template without the component end in DestroyInstance,
 * which also releases an Open still waiting.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_manager.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"

namespace bfn {

namespace {

// Splits at the separator, dropping empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A missing separator gives npos, which min turns into the text's end; start then becomes size
    // + 1 and ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// from_chars stops at the first character it can't use, so the end pointer is checked too: "12a",
// " 12", "" and a number beyond 64 bits give none, while "-5" gives -5.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

void LogWarning(const ILogger<ZendeskManager>& logger, const std::string& message) {
    if (const auto* handler = logger.Warning()) handler->Log(message);
}

void LogError(const ILogger<ZendeskManager>& logger, const std::string& message) {
    if (const auto* handler = logger.Error()) handler->Log(message);
}

}  // namespace

ZendeskFactory::ZendeskFactory(ILoggerFactory& loggerFactory)
    : _logger(GetZendeskLogger<ZendeskFactory>(loggerFactory)) {}

std::optional<engine::Prefab> ZendeskFactory::LoadPrefab() {
    auto prefab = engine::PrefabRegistry::Find(ZendeskConstants::PrefabName);
    if (!prefab) {
        if (const auto* error = _logger->Error())
            error->Log("Zendesk prefab could not be loaded. It must exist among the engine resources as 'Zendesk'.");
    }
    // A missing template is passed on as none rather than thrown, so the manager can still be
    // built; Open throws once a screen is asked for.
    return prefab;
}

ZendeskManager::ZendeskManager(ILoggerFactory& loggerFactory, std::shared_ptr<ZendeskFieldsProvider> fieldsProvider,
                               std::shared_ptr<IMutableDataSource<bfn::UserCredentials>> dataSource,
                               std::shared_ptr<IAnalytics> analytics, IZendeskFactory& factory)
    : _logger(GetZendeskLogger<ZendeskManager>(loggerFactory)),
      _zendeskFieldsProvider(std::move(fieldsProvider)),
      _dataSource(std::move(dataSource)),
      _analytics(std::move(analytics)),
      _zendeskPrefab(factory.LoadPrefab()) {
    // Loaded through the member, because the parameter was moved from above.
    _userCredentials = _dataSource->Load().Result;
}

ZendeskManager::~ZendeskManager() = default;

void ZendeskManager::SetUserCredentials(std::shared_ptr<bfn::UserCredentials> credentials) {
    _userCredentials = std::move(credentials);
    _dataSource->Save(_userCredentials);
}

engine::Task<> ZendeskManager::OpenSupportTicket() { return Open(Screen::Ticket); }
engine::Task<> ZendeskManager::OpenHelpCenter() { return Open(Screen::HelpCenter); }

void ZendeskManager::AddCustomField(const std::string& fieldName, std::function<std::string()> getter) {
    // Keeping the first lets the other hidden fields still go out; a clash is
    // a mistake of the caller's, named here.
    if (!_zendeskFieldsProvider->AddCustomField(fieldName, std::move(getter)))
        LogError(*_logger, "Custom field '" + fieldName + "' is already defined; the first definition is kept.");
}

// Without a live screen object there is no SDK to tell, so the stored record is left as it is too.
void ZendeskManager::DeleteUserInfo() {
    auto* sdk = Sdk();
    if (sdk == nullptr) return;
    sdk->DeleteUserInfo();
    SetUserCredentials(nullptr);
}

// Looked up anew on each call, since the object can be destroyed between two events; callers must
// take null as "no screen".
ZendeskSdkComponent* ZendeskManager::Sdk() const {
    auto* instance = _zendeskInstance.Get();
    return instance != nullptr ? instance->GetComponent<ZendeskSdkComponent>() : nullptr;
}

engine::Task<> ZendeskManager::Open(Screen screen) {
    if (_zendeskInstance) DestroyInstance();
    if (!_zendeskPrefab) throw std::runtime_error("The Zendesk prefab is not loaded, so no support screen can open.");

    engine::SceneObject* instance = engine::Instantiate(*_zendeskPrefab);
    // Recorded before the component check, so that DestroyInstance can take the object down again
    // when the check fails.
    _zendeskInstance = instance;
    _isOpened = true;
    auto* sdk = instance->GetComponent<ZendeskSdkComponent>();
    if (sdk == nullptr) {
        DestroyInstance();
        throw std::runtime_error("The Zendesk prefab has no support-desk component.");
    }

    // A fresh wait per opening; destroying the object ends it, so a task
    // never waits on a screen that is gone.
    engine::TaskCompletionSource<ZendeskInitializationStatus> initialization;
    // Through the member DestroyInstance can settle this wait, and through the handler the SDK
    // can. This relies on copies of the source sharing one result.
    _initialization = initialization;
    engine::Subscription waiting = sdk->initialized.Add(
        [initialization](ZendeskInitializationStatus status) mutable { initialization.TrySetResult(status); });
    // A component that finished before we listened has already told its status.
    if (sdk->Status() == ZendeskInitializationStatus::Initialised || sdk->Status() == ZendeskInitializationStatus::Failed)
        initialization.TrySetResult(sdk->Status());
    // The wait also ends when the object is destroyed, so the status alone doesn't tell whether to
    // go on; the instance is compared as well.
    const ZendeskInitializationStatus status = co_await initialization.GetTask();

    // Closed, or replaced by another opening, while it started: nothing to open.
    if (!(_zendeskInstance == instance)) co_return;
    // Must come before the screen is opened, or a supportOpened raised during that call would go
    // unheard and the ticket would lack its credentials and hidden fields.
    Subscribe(*sdk);
    if (status != ZendeskInitializationStatus::Initialised)
        LogError(*_logger, "Failed to initialize zendesk. Current status is " + ToString(status));
    if (screen == Screen::Ticket) {
        sdk->Ui().OpenCreateRequest("");
    } else {
        sdk->Ui().OpenHelpCenter();
    }
}

// The handlers go into one set that DestroyInstance clears, so a later opening doesn't add to
// those of an earlier one.
void ZendeskManager::Subscribe(ZendeskSdkComponent& sdk) {
    auto& support = sdk.SupportScreen();
    _screenSubscriptions += support.supportOpened.Add([this] { OnSupportOpened(); });
    _screenSubscriptions += support.requestScreenOpened.Add([this] { SendInteraction("Settings", "support"); });
    _screenSubscriptions += support.requestSent.Add([this] { SendInteraction("ZenDesk", "support_send"); });
    _screenSubscriptions += sdk.HelpCenterScreen().helpCenterOpened.Add([this] { SendInteraction("Settings", "FAQ"); });
    _screenSubscriptions += sdk.Ui().closed.Add([this] { DestroyInstance(); });
}

void ZendeskManager::SendInteraction(const char* screenName, const char* element) const {
    if (_analytics) _analytics->SendScreenInteractionEvent(std::nullopt, std::string(screenName), std::string(element));
}

void ZendeskManager::OnSupportOpened() {
    auto* sdk = Sdk();
    if (sdk == nullptr) return;
    auto& support = sdk->SupportScreen();
    // Credentials go to an SDK with no earlier sign-in, and then only when both parts are filled;
    // a record with just a name or just an e-mail is held back.
    if (!sdk->IsAuthenticatedBefore() && _userCredentials && !_userCredentials->Email().empty() &&
        !_userCredentials->Name().empty())
        support.SetUserCredentials(_userCredentials->Email(), _userCredentials->Name());
    support.SetInvisibleCustomFields(ParseCustomFields(_zendeskFieldsProvider->GetFields()));
}

// Joins the fields to the table by its first column. With the header "Name,Field ID" and the line
// "User,42", idColumn is 1 and ids[42] becomes the value of User. A missing table, header or id
// column gives an empty map, while a bad line is skipped on its own.
ZendeskManager::FieldIds ZendeskManager::ParseCustomFields(const std::vector<ZendeskFieldsProvider::Field>& fields) const {
    FieldIds ids;
    auto* sdk = Sdk();
    const std::optional<std::string> csv = sdk != nullptr ? sdk->SupportScreen().CustomFieldsCsv() : std::nullopt;
    if (!csv) {
        LogWarning(*_logger,
                   "Zendesk custom fields CSV file could not be loaded. Download it from the Zendesk console and add it "
                   "to the support screen.");
        return ids;
    }

    // Lines keep their numbers in the file for the messages; a CR of a
    // Windows line end is not part of the last column.
    std::vector<std::pair<int, std::string>> lines;
    {
        int number = 0;
        std::size_t start = 0;
        while (start <= csv->size()) {
            const std::size_t end = std::min(csv->find('\n', start), csv->size());
            // Counted before empty lines are dropped, so when the second line is blank the next
            // one is still reported as 3.
            ++number;
            std::string line = csv->substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.emplace_back(number, std::move(line));
            start = end + 1;
        }
    }
    if (lines.empty()) {
        LogWarning(*_logger, "Zendesk custom fields CSV has no header; no hidden fields are sent.");
        return ids;
    }
    const auto header = SplitNonEmpty(lines.front().second, ',');
    const auto idColumnAt = std::find(header.begin(), header.end(), "Field ID");
    if (idColumnAt == header.end()) {
        LogWarning(*_logger, "Zendesk custom fields CSV has no 'Field ID' column; no hidden fields are sent.");
        return ids;
    }
    const auto idColumn = static_cast<std::size_t>(idColumnAt - header.begin());

    std::set<std::string> sent;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& [number, line] = lines[i];
        const auto columns = SplitNonEmpty(line, ',');
        // Also catches a line of commas alone, which splits into no columns, so front() below has
        // an element to give.
        if (columns.size() <= idColumn) {
            LogWarning(*_logger, "Zendesk custom fields CSV line " + std::to_string(number) +
                                     " has no 'Field ID' column and is skipped.");
            continue;
        }
        const std::string& name = columns.front();
        // Tested before the lookup, so these names cause no warning here, and a custom field with
        // such a name gets no id.
        if (_fieldsToIgnore.contains(name)) continue;
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
        if (field == fields.end()) {
            LogWarning(*_logger, "Field '" + name +
                                     "' exists in CSV but is not provided in code. Add it via AddCustomField if needed.");
            continue;
        }
        const auto id = ParseInt64(columns[idColumn]);
        if (!id) {
            LogWarning(*_logger, "Zendesk custom fields CSV line " + std::to_string(number) + " has the field id '" +
                                     columns[idColumn] + "', which is not a 64-bit integer, and is skipped.");
            continue;
        }
        // When two lines carry the same id, the later one's value stays.
        ids[*id] = field->second;
        sent.insert(name);
    }
    // The check in the other direction: a field that no line gave an id is reported, since its
    // value won't reach the ticket.
    for (const auto& [name, value] : fields) {
        if (!sent.contains(name)) LogError(*_logger, "Custom field '" + name + "' is defined in code but missing from CSV.");
    }
    return ids;
}

void ZendeskManager::DestroyInstance() {
    _screenSubscriptions.Clear();
    // Lets go an Open that is still waiting for the SDK to start.
    _initialization.TrySetResult(ZendeskInitializationStatus::NotInitialised);
    if (auto* instance = _zendeskInstance.Get()) engine::Destroy(instance);
    // Dropped here so that Sdk() gives null from now on, whenever the engine removes the object.
    _zendeskInstance = nullptr;
    _isOpened = false;
}

}  // namespace bfn
