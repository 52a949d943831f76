#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst::level_bank {

class Credentials;

// Where the credentials live between runs.
class ICredentialsStorage {
public:
    virtual ~ICredentialsStorage() = default;
    virtual void Save(const Credentials& credentials) = 0;
    // None when nothing is stored.
    virtual std::shared_ptr<Credentials> Load() = 0;
};

// A credential per server environment. Credentials are secrets: no log
// line names one, only the environment it belongs to.
class ICredentials {
public:
    virtual ~ICredentials() = default;
    virtual void Add(const std::string& key, const std::string& data) = 0;
    virtual std::optional<std::string> Get(const std::optional<std::string>& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;
};

// Each change is saved through the storage at once. Adding over an
// existing key, or with an empty key or value, is refused with an error.
class Credentials final : public ICredentials {
public:
    using Pair = std::pair<std::string, std::string>;

    // Saves nowhere: what a storage reads back.
    Credentials() = default;
    // Starts from what the storage holds.
    explicit Credentials(std::shared_ptr<ICredentialsStorage> storage);

    void Add(const std::string& key, const std::string& data) override;
    std::optional<std::string> Get(const std::optional<std::string>& key) const override;
    void Remove(const std::string& key) override;
    void Clear() override;

    std::vector<Pair>::const_iterator begin() const { return models.begin(); }
    std::vector<Pair>::const_iterator end() const { return models.end(); }

    static const engine::JsonFieldTable<Credentials>& JsonFields();

private:
    void Save() const;

    // Environment id to credential, in the order they were added.
    std::vector<Pair> models;
    std::shared_ptr<ICredentialsStorage> _storage;
};

// Keeps the credentials as JSON text in the stored setting
// "main_credentials" ({"models": {environment: credential}}).
class StoredSettingsCredentialsStorage final : public ICredentialsStorage {
public:
    static constexpr const char* SettingKey = "main_credentials";

    void Save(const Credentials& credentials) override;
    std::shared_ptr<Credentials> Load() override;
};

class EnvironmentStorage;

// The credential of whichever environment is selected now.
class CredentialsController {
public:
    CredentialsController(std::shared_ptr<ICredentials> credentials, std::shared_ptr<EnvironmentStorage> environmentStorage);

    // None when the active environment has no credential, or an empty one.
    std::optional<std::string> GetCredentialsForActiveEnvironment() const;
    void UpdateCredentialsForActiveEnvironment(const std::string& data);

private:
    std::shared_ptr<ICredentials> _credentials;
    std::shared_ptr<EnvironmentStorage> _environmentStorage;
};

}  // namespace lexiburst::level_bank
