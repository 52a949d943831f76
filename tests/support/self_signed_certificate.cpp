/*
 * Makes a P-256 key and a one-day X.509 certificate signed by it, all in memory. The address is
 * both the common name and an IP subject alternative name, and the PEM text is written last, from
 * the signed certificate.
 */
#include "tests/support/self_signed_certificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace lexiburst::test {

namespace {

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

}  // namespace

SelfSignedCertificate MakeSelfSignedCertificate(std::string_view ipAddress) {
    SelfSignedCertificate made;
    made.key.reset(EVP_EC_gen("P-256"));
    Check(made.key != nullptr, "key generation");
    made.certificate.reset(X509_new());
    X509* cert = made.certificate.get();
    Check(cert != nullptr, "X509_new");
    X509_set_version(cert, 2);
    // Version numbers start at 0, so the 2 above means X.509 v3, which the extensions below need.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting a minute ago keeps the certificate valid for a peer whose clock runs slightly
    // behind.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_set_pubkey(cert, made.key.get());
    const std::string ip(ipAddress);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(ip.c_str()), -1, -1, 0);
    // An issuer equal to the subject is what marks the certificate as self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    const std::string altName = "IP:" + ip;
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altName.c_str()},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        Check(extension != nullptr, "extension");
        X509_add_ext(cert, extension, -1);
        // X509_add_ext stores its own copy, so this one has to be freed.
        X509_EXTENSION_free(extension);
    }
    // The signature covers all the fields set above, so signing comes after them.
    Check(X509_sign(cert, made.key.get(), EVP_sha256()) > 0, "signing");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    Check(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "PEM writing");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO and are copied before it is freed.
    made.pem.assign(data, static_cast<std::size_t>(size));
    return made;
}

}  // namespace lexiburst::test
