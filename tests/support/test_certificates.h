#pragma once
// A CA and a server certificate for 127.0.0.1 signed by it, made afresh for each test run,
// so no key is kept in the source tree.

#include <string>

struct TTestCertificates {
  std::string CaFile;    // the CA's certificate, PEM: what a client trusts
  std::string CertFile;  // the server's certificate, PEM
  std::string KeyFile;   // the server's private key, PEM
};

// Writes the three files into folder (ending with "/") with names starting with prefix;
// false when OpenSSL failed.
bool MakeTestCertificates(const std::string& folder, const std::string& prefix, TTestCertificates& out);
