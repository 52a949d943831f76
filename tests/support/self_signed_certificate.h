#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <string_view>

namespace lexiburst::test {

// A key and a certificate for one IP address, signed by that key, for TLS
// servers in tests. Nothing is written to disk.
struct SelfSignedCertificate {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, &X509_free};
    std::string pem;  // the certificate
};

// Throws std::runtime_error when OpenSSL refuses.
SelfSignedCertificate MakeSelfSignedCertificate(std::string_view ipAddress);

}  // namespace lexiburst::test
