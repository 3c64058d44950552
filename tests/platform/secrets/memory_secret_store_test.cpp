// The store of the run: what is written is read back byte for byte, an empty secret removes
// the key, and Write says whether the secret outlives the run.

#include <gtest/gtest.h>

#include "platform/secrets/secret_store.h"

namespace {

TEST(MemorySecretStore, KeepsSecretsForTheRunAndSaysTheyAreNotRemembered) {
  TMemorySecretStore run;
  EXPECT_FALSE(run.Write("FEmail/Heslo", "taj\xE9n\xE9\x01"));
  EXPECT_EQ(run.Read("FEmail/Heslo"), AnsiString("taj\xE9n\xE9\x01"));
  EXPECT_EQ(run.Read("FLogin/Heslo"), std::nullopt);
  run.Write("FEmail/Heslo", "");
  EXPECT_EQ(run.Read("FEmail/Heslo"), std::nullopt);
  TMemorySecretStore remembering(true);
  EXPECT_TRUE(remembering.Write("k", "v"));
}

}  // namespace
