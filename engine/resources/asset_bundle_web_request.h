#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/bundle_hash.h"

namespace engine {

enum class AssetBundleRequestResult {
    InProgress,
    Success,
    ConnectionError,      // the web request's
    ProtocolError,        // the web request's
    DataProcessingError,  // an answer came, but it is no valid bundle (or not the asked version)
};

// A bundle fetched over a WebRequest, plain or through the versioned bundle
// cache (BundleCache): a cached request under a name and hash already kept
// is served from the device with no transfer; a downloaded file is kept
// only when its hash is the asked one. Polled with the web requests, once
// per frame; main thread only.
class AssetBundleWebRequest : public std::enable_shared_from_this<AssetBundleWebRequest> {
public:
    static std::shared_ptr<AssetBundleWebRequest> GetAssetBundle(std::string_view url);
    // Throws std::invalid_argument for a bundle name that is not plain.
    static std::shared_ptr<AssetBundleWebRequest> GetAssetBundle(std::string_view url, std::string bundleName,
                                                                 BundleHash hash);

    // Before Send: the longest the transfer may take.
    void SetDeadline(std::chrono::milliseconds deadline);
    void Send();

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done; }
    AssetBundleRequestResult Result() const { return _result; }
    // The HTTP status; 0 when no answer came or the cache served the bundle.
    long ResponseCode() const { return _responseCode; }
    const std::string& Error() const { return _error; }
    bool ServedFromCache() const { return _fromCache; }
    // The bundle, once done with success.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return _bundle; }

private:
    AssetBundleWebRequest() = default;
    void Complete(WebRequest& request);
    void Finish(AssetBundleRequestResult result, std::string error);

    std::string _url;
    std::optional<std::string> _bundleName;
    BundleHash _hash;
    std::shared_ptr<WebRequest> _request;
    bool _done = false;
    bool _fromCache = false;
    AssetBundleRequestResult _result = AssetBundleRequestResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::shared_ptr<engine::AssetBundle> _bundle;
};

const char* ToString(AssetBundleRequestResult result);

}  // namespace engine
