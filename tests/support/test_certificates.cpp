/*
 * Generates two P-256 keys, makes a self-signed CA certificate and a server certificate signed
 * with the CA's key, and writes the PEM files a TLS test needs. MakeTestCertificates makes the CA
 * first, because MakeCertificate takes the server's issuer name and key identifier from it. The
 * CA's key is never written and is freed on return, so nothing more can be signed with it.
 */
#include "tests/support/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace {

struct TKeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TCertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using TKey = std::unique_ptr<EVP_PKEY, TKeyDeleter>;
using TCert = std::unique_ptr<X509, TCertDeleter>;

bool AddExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
  if (ext == nullptr) return false;
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  // X509_add_ext stores a copy, so this one is freed whether or not it was added.
  X509_EXTENSION_free(ext);
  return added;
}

// A certificate for key signed by issuerKey; a null issuer makes it self-signed (the CA).
TCert MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
  TCert cert(X509_new());
  if (!cert) return nullptr;
  X509* c = cert.get();
  // Versions count from zero: 2 means X.509 v3, which extensions need.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  // Valid from an hour ago, which allows for small clock differences, until two days from now.
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 2 * 86400);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                             -1, 0);
  X509_set_issuer_name(c, issuer != nullptr ? X509_get_subject_name(issuer) : name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // "hash" reads the subject's public key and "keyid" the issuer's key identifier, so the key is
  // set before this and the CA carries an identifier of its own.
  X509V3_set_ctx(&ctx, issuer != nullptr ? issuer : c, c, nullptr, nullptr, 0);
  const bool isCa = issuer == nullptr;
  bool ok = AddExtension(c, &ctx, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "critical,CA:FALSE") &&
            AddExtension(c, &ctx, NID_key_usage,
                         isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature") &&
            AddExtension(c, &ctx, NID_subject_key_identifier, "hash");
  if (!isCa)
    ok = ok && AddExtension(c, &ctx, NID_authority_key_identifier, "keyid:always") &&
         AddExtension(c, &ctx, NID_subject_alt_name, "IP:127.0.0.1") &&
         AddExtension(c, &ctx, NID_ext_key_usage, "serverAuth");
  // Signing comes last because the signature covers all the fields and extensions set above.
  if (!ok || X509_sign(c, isCa ? key : issuerKey, EVP_sha256()) == 0) return nullptr;
  return cert;
}

bool WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = cert != nullptr
                           ? PEM_write_X509(file, cert) == 1
                           : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // fclose stands first so that the file is closed even after a failed write, and a failed final
  // flush counts as an error. The private key is written unencrypted.
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool MakeTestCertificates(const std::string& folder, const std::string& prefix, TTestCertificates& out) {
  TKey caKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  TKey serverKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  if (!caKey || !serverKey) return false;
  TCert ca = MakeCertificate(caKey.get(), "Snehostopy test CA", nullptr, nullptr, 1);
  if (!ca) return false;
  TCert server = MakeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
  if (!server) return false;
  // The paths are set before anything is written, so after a failed write they may name missing
  // files.
  out.CaFile = folder + prefix + "ca.pem";
  out.CertFile = folder + prefix + "server.pem";
  out.KeyFile = folder + prefix + "server.key";
  return WritePem(out.CaFile, ca.get(), nullptr) && WritePem(out.CertFile, server.get(), nullptr) &&
         WritePem(out.KeyFile, nullptr, serverKey.get());
}
