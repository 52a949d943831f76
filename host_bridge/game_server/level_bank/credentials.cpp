/*
 * Keeps one credential per server environment and hands out the one for the environment selected
 * now. CredentialsController asks EnvironmentStorage for the current environment id and uses it as
 * the key into the credential list. A change to that list writes the whole list back through the
 * storage, which turns it into JSON text with the field table and the codec below. At construction
 * the path runs the other way: the storage parses the text into a temporary Credentials, and its
 * pairs are then added one by one.
 */
#include "host_bridge/game_server/level_bank/credentials.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "foundation/settings/stored_settings_service.h"
#include "host_bridge/game_server/level_bank/environment_storage.h"

namespace lexiburst::level_bank {

namespace {

// The models travel as a JSON object; the pairs keep its order.
struct CredentialModelsCodec {
    // An object holds one value per name, so this relies on the keys in the list being distinct,
    // which Add ensures.
    static engine::Json Write(const std::vector<Credentials::Pair>& models, engine::JsonWriteContext&) {
        engine::Json object = engine::EmptyJsonObject();
        for (const auto& [key, value] : models) object[key] = value;
        return object;
    }
    // Throws on a wrong shape, possibly after some pairs are already in the list. Load copes by
    // dropping the whole half-filled object.
    static void Read(const engine::Json& json, std::vector<Credentials::Pair>& models) {
        if (!json.is_object()) throw engine::JsonError("credentials are an object of texts, not " + std::string(json.type_name()));
        models.clear();
        for (const auto& [key, value] : json.items()) {
            // The message names the key only, never the value, since the value may be a secret of
            // the wrong type.
            if (!value.is_string()) throw engine::JsonError("the credential of " + key + " is not a text");
            models.emplace_back(key, value.get<std::string>());
        }
    }
};

}  // namespace

// The body reads the member because the parameter has been moved from by then. A null storage
// gives a list that lives in memory only.
Credentials::Credentials(std::shared_ptr<ICredentialsStorage> storage) : _storage(std::move(storage)) {
    const std::shared_ptr<Credentials> stored = _storage ? _storage->Load() : nullptr;
    if (!stored) return;
    // Stored pairs pass the same checks as new ones, so a pair with an empty value is left out
    // with an error line.
    for (const auto& [key, data] : *stored) Add(key, data);
}

void Credentials::Add(const std::string& key, const std::string& data) {
    if (key.empty()) {
        engine::Log::Error("Adding key that is empty or null is forbidden");
        return;
    }
    if (data.empty()) {
        engine::Log::Error("Adding data that is empty or null is forbidden");
        return;
    }
    // Replacing takes a Remove first, as UpdateCredentialsForActiveEnvironment does. This check is
    // also what keeps keys unique, so the searches here can stop at the first match.
    if (Get(key)) {
        engine::Log::Error("Credentials with key: " + key + " already exists, replacing is forbidden");
        return;
    }
    models.emplace_back(key, data);
    Save();
}

std::optional<std::string> Credentials::Get(const std::optional<std::string>& key) const {
    // No key is a normal question with no answer, so unlike Add and Remove this logs nothing.
    if (!key) return std::nullopt;
    const auto found = std::find_if(models.begin(), models.end(), [&](const Pair& pair) { return pair.first == *key; });
    if (found == models.end()) return std::nullopt;
    return found->second;
}

void Credentials::Remove(const std::string& key) {
    if (key.empty()) {
        engine::Log::Error("Removing key that is empty or null is forbidden");
        return;
    }
    const auto found = std::find_if(models.begin(), models.end(), [&](const Pair& pair) { return pair.first == key; });
    if (found == models.end()) {
        engine::Log::Error("Credentials with key: " + key + " does not exist");
        return;
    }
    // Erasing keeps the order of the remaining pairs. A key removed and added again moves to the
    // end: A, B becomes B, A after A is replaced.
    models.erase(found);
    Save();
}

void Credentials::Clear() {
    models.clear();
    Save();
}

// Hands over the full list, not the single change. An object made by the default constructor has
// no storage, so this does nothing for it.
void Credentials::Save() const {
    if (_storage) _storage->Save(*this);
}

const engine::JsonFieldTable<Credentials>& Credentials::JsonFields() {
    static const auto table = engine::MakeJsonFields<Credentials>(
        engine::JsonField<CredentialModelsCodec>("models", &Credentials::models));
    return table;
}

void StoredSettingsCredentialsStorage::Save(const Credentials& credentials) {
    StoredSettingsService::SetString(SettingKey,
                                     engine::ToJsonText(credentials, engine::JsonWriterProfile{false, false, -1}));
}

std::shared_ptr<Credentials> StoredSettingsCredentialsStorage::Load() {
    const std::string text = StoredSettingsService::GetString(SettingKey);
    // Blank text counts as nothing stored and returns before parsing, so a first run logs no
    // error.
    if (engine::IsBlankJsonText(text)) return nullptr;
    auto credentials = std::make_shared<Credentials>();
    try {
        engine::FromJsonText(text, *credentials);
    } catch (const std::exception&) {
        // The text itself may hold a credential: the line says only what
        // went wrong, and the level tool asks for the credential again.
        engine::Log::Error(std::string("Stored level-bank credentials cannot be read; they are ignored"));
        return nullptr;
    }
    return credentials;
}

CredentialsController::CredentialsController(std::shared_ptr<ICredentials> credentials,
                                             std::shared_ptr<EnvironmentStorage> environmentStorage)
    : _credentials(std::move(credentials)), _environmentStorage(std::move(environmentStorage)) {}

// The environment is looked up on each call, so the answer follows a switch of environment without
// the controller being told.
std::optional<std::string> CredentialsController::GetCredentialsForActiveEnvironment() const {
    auto credential = _credentials->Get(_environmentStorage->LastSelectedEnvironment());
    // ICredentials does not itself promise non-empty values, so an empty one is turned into none
    // here and callers have a single case to test.
    if (credential && credential->empty()) return std::nullopt;
    return credential;
}

void CredentialsController::UpdateCredentialsForActiveEnvironment(const std::string& data) {
    const std::string environment = _environmentStorage->LastSelectedEnvironment();
    // Add refuses an existing key, so the old credential has to go first. The Get test spares the
    // error line Remove would log for a key that is not there.
    if (_credentials->Get(environment)) _credentials->Remove(environment);
    _credentials->Add(environment, data);
}

}  // namespace lexiburst::level_bank
