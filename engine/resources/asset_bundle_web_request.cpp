/*
 * Fetches one asset bundle, from the device when a kept copy exists and over HTTP otherwise. Send
 * looks in BundleCache first and finishes on the spot on a hit; else it starts the WebRequest,
 * whose completion callback runs Complete. Complete turns the transfer's outcome into a result,
 * checks and reads the bytes, and keeps them for later runs. Every outcome ends in Finish, which
 * sets the state that callers poll.
 */
#include "engine/resources/asset_bundle_web_request.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/resources/bundle_cache.h"
#include "engine/resources/bundle_file.h"

namespace engine {

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::GetAssetBundle(std::string_view url) {
    // The constructor is private, so std::make_shared cannot reach it and the object is made with
    // new.
    std::shared_ptr<AssetBundleWebRequest> request(new AssetBundleWebRequest());
    request->_url = std::string(url);
    request->_request = WebRequest::Create(url, "GET");
    // The same limit that ReadBundleFile applies, so an oversized answer is stopped during the
    // transfer.
    request->_request->SetMaxResponseBytes(BundleSettings::maxBundleBytes);
    return request;
}

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::GetAssetBundle(std::string_view url, std::string bundleName,
                                                                             BundleHash hash) {
    if (!IsPlainName(bundleName)) throw std::invalid_argument("Bundle name \"" + bundleName + "\" is not a plain name");
    auto request = GetAssetBundle(url);
    request->_bundleName = std::move(bundleName);
    request->_hash = hash;
    return request;
}

void AssetBundleWebRequest::SetDeadline(std::chrono::milliseconds deadline) { _request->SetDeadline(deadline); }

// On a cache hit IsDone() is already true when this returns, and no transfer starts.
void AssetBundleWebRequest::Send() {
    if (_bundleName) {
        if (auto kept = BundleCache::Find(*_bundleName, _hash)) {
            try {
                _bundle = ReadBundleFile(*kept, *_bundleName);
                _fromCache = true;
                _request.reset();
                Finish(AssetBundleRequestResult::Success, {});
                return;
            } catch (const BundleFormatError&) {
                // A kept file this program no longer reads is fetched again.
            }
        }
    }
    // The request owns the WebRequest, which holds this callback; a shared pointer here would
    // close an ownership cycle. If the caller drops the request early, the callback does nothing.
    _request->OnCompleted([weak = weak_from_this()](WebRequest& request) {
        if (const auto self = weak.lock()) self->Complete(request);
    });
    _request->Send();
}

void AssetBundleWebRequest::Complete(WebRequest& request) {
    _responseCode = request.ResponseCode();
    switch (request.Result()) {
        case WebRequestResult::ConnectionError:
            return Finish(AssetBundleRequestResult::ConnectionError, request.Error());
        case WebRequestResult::ProtocolError:
            return Finish(AssetBundleRequestResult::ProtocolError, request.Error());
        default:
            break;
    }
    const auto& received = request.ResponseBytes();
    const std::string_view bytes(reinterpret_cast<const char*>(received.data()), received.size());
    // Checked before reading, so bytes of another version become neither a bundle nor a cache
    // file. Plain requests have no hash to compare.
    if (_bundleName && BundleHash::Of(bytes) != _hash)
        return Finish(AssetBundleRequestResult::DataProcessingError,
                      "the bundle from " + _url + " is not version " + _hash.ToString() + " of \"" + *_bundleName + "\"");
    try {
        _bundle = ReadBundleFile(bytes, _bundleName.value_or(_url));
    } catch (const BundleFormatError& e) {
        return Finish(AssetBundleRequestResult::DataProcessingError, e.what());
    }
    if (_bundleName) {
        try {
            // Comes after ReadBundleFile succeeded, so a file that does not read is never kept.
            BundleCache::Keep(*_bundleName, _hash, bytes);
        } catch (const std::exception& e) {
            // The bundle still serves this run; a later one fetches it again.
            Log::Warning(std::string("Bundle cache write failed: ") + e.what());
        }
    }
    Finish(AssetBundleRequestResult::Success, {});
}

void AssetBundleWebRequest::Finish(AssetBundleRequestResult result, std::string error) {
    _result = result;
    _error = std::move(error);
    _done = true;
}

const char* ToString(AssetBundleRequestResult result) {
    switch (result) {
        case AssetBundleRequestResult::InProgress: return "InProgress";
        case AssetBundleRequestResult::Success: return "Success";
        case AssetBundleRequestResult::ConnectionError: return "ConnectionError";
        case AssetBundleRequestResult::ProtocolError: return "ProtocolError";
        case AssetBundleRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace engine
