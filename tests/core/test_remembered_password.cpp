#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "core/database/remembered_password.h"
#include "core/database/settings_file.h"
#include "temp_dir.h"

namespace {

using namespace qx::core;

// A store that answers but refuses every change, as a locked or denying keyring does.
class RefusingStore final : public SecretStore {
 public:
  SecretStatus store(const std::string&, const std::string&) override {
    return SecretStatus::Failed;
  }
  SecretLoad load(const std::string&) override { return {SecretStatus::Failed, {}}; }
  SecretStatus erase(const std::string&) override { return SecretStatus::Failed; }
};

TEST(RememberedPassword, OnlyOurOwnFormDecodes) {
  struct Case {
    const char* name;
    std::string stored;
    std::optional<std::string> password;
  };
  const std::vector<Case> cases = {
      {"own form", encodeRememberedPassword("4711"), "4711"},
      {"own form, one pad", encodeRememberedPassword("KV7351ab"), "KV7351ab"},
      {"own form, two pads", encodeRememberedPassword("KV7351a"), "KV7351a"},
      {"own form, empty password", encodeRememberedPassword(""), ""},
      {"own form, 39 characters", encodeRememberedPassword(std::string(39, 'x')),
       std::string(39, 'x')},
      {"password in the clear", "4711", std::nullopt},
      {"empty entry", "", std::nullopt},
      {"cut short", "qxpw1:NDcxM", std::nullopt},
      {"letters outside base64", "qxpw1:NDc*MQ==", std::nullopt},
      {"pad inside the text", "qxpw1:ND=xMQ==", std::nullopt},
      {"non-canonical pad bits", "qxpw1:NDcxMR==", std::nullopt},
      {"other tag", "qxpw2:NDcxMQ==", std::nullopt},
      {"40 characters", encodeRememberedPassword(std::string(40, 'x')), std::nullopt},
      {"control character", encodeRememberedPassword("47\n11"), std::nullopt},
      {"NUL inside",
       encodeRememberedPassword(std::string("47\0"
                                            "11",
                                            5)),
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decodeRememberedPassword(c.stored), c.password);
  }
  EXPECT_EQ(encodeRememberedPassword("4711"), "qxpw1:NDcxMQ==");
}

TEST(RememberedPassword, LoadFollowsTheFlagAndNeverTakesGarbage) {
  struct Case {
    const char* name;
    int flag;
    std::optional<std::string> stored;  // raw entry in the store; nullopt: none
    bool available;
    std::string password;
  };
  const std::vector<Case> cases = {
      {"remembered", 1, encodeRememberedPassword("518846"), true, "518846"},
      {"any non-zero flag", 7, encodeRememberedPassword("518846"), true, "518846"},
      {"flag clear", 0, encodeRememberedPassword("518846"), true, ""},
      {"nothing stored", 1, std::nullopt, true, ""},
      {"undecodable entry", 1, std::string("518846"), true, ""},
      {"damaged entry", 1, std::string("qxpw1:%%%"), true, ""},
      {"no store running", 1, std::nullopt, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySecretStore store;
    if (c.stored) store.store(kRememberedPasswordKey, *c.stored);
    store.setAvailable(c.available);
    const RememberedPassword got = loadRememberedPassword(store, c.flag);
    EXPECT_EQ(got.password, c.password);
    EXPECT_EQ(got.store_available, c.available || c.flag == 0);
  }
}

TEST(RememberedPassword, SaveKeepsOrForgetsAndReportsAMissingStore) {
  struct Case {
    const char* name;
    int flag;
    bool available;
    int code;  // 0: success
    bool kept;
  };
  const std::vector<Case> cases = {
      {"remember", 1, true, 0, true},
      {"forget", 0, true, 0, false},
      {"remember without a store", 1, false, kSecretStoreMissing, true},
      {"forget without a store", 0, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySecretStore store;
    store.store(kRememberedPasswordKey, encodeRememberedPassword("old"));
    store.setAvailable(c.available);
    const Status st = saveRememberedPassword(store, c.flag, "9358");
    EXPECT_EQ(st.code, c.code);
    if (c.code == kSecretStoreMissing) {
      EXPECT_EQ(st.message, cannotRememberPasswordMessage());
    }
    EXPECT_EQ(store.contains(kRememberedPasswordKey), c.kept);
    if (c.available && c.kept) {
      EXPECT_NE(store.raw(kRememberedPasswordKey), "9358") << "kept in its own form";
      EXPECT_EQ(loadRememberedPassword(store, 1).password, "9358");
    }
  }

  RefusingStore refusing;
  EXPECT_EQ(saveRememberedPassword(refusing, 1, "9358").code, kSecretStoreRefused);
  EXPECT_EQ(saveRememberedPassword(refusing, 0, "9358").code, kSecretStoreRefused);
  EXPECT_EQ(loadRememberedPassword(refusing, 1).password, "");
  EXPECT_TRUE(secretStoreAnswers(refusing));
  MemorySecretStore off;
  off.setAvailable(false);
  EXPECT_FALSE(secretStoreAnswers(off));
  NoSecretStore none;
  EXPECT_FALSE(secretStoreAnswers(none));
  EXPECT_EQ(saveRememberedPassword(none, 1, "9358").code, kSecretStoreMissing);
}

TEST(RememberedPassword, NeverReachesTheSettingsFile) {
  qx::test::TempDir dir;
  const auto path = dir / "QXAdmin.cfg";
  const std::string password = "KV7351";
  const std::string encoded = encodeRememberedPassword(password);

  // An older file that still carries a password on a 34th line.
  {
    std::ofstream old(path, std::ios::binary);
    for (int i = 0; i < 32; ++i) old << (i == 5 ? "6" : i >= 12 && i < 22 ? "" : "0") << "\r\n";
    old << "1\r\n" << password << "\r\n";
  }
  MemorySecretStore store;
  AppSettings s = readSettingsFile(path);
  EXPECT_EQ(s.remember_password, 1);
  EXPECT_EQ(loadRememberedPassword(store, s.remember_password).password, "")
      << "a password line of the file is never taken";

  ASSERT_TRUE(saveRememberedPassword(store, s.remember_password, password).ok());
  ASSERT_TRUE(writeSettingsFile(path, s).ok());
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  EXPECT_EQ(text.find(password), std::string::npos);
  EXPECT_EQ(text.find(encoded.substr(6)), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
  EXPECT_EQ(loadRememberedPassword(store, readSettingsFile(path).remember_password).password,
            password);
}

}  // namespace
