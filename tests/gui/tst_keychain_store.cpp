#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "core/database/remembered_password.h"
#include "gui/shell/app/keychain_secret_store.h"

using qx::core::SecretStatus;

// Runs against the session's Secret Service; CI starts one inside dbus-run-session. Without
// one the whole program is skipped, unless QX_REQUIRE_SECRET_STORE is set (the test command sets
// it): then a missing store is a failure, not a skip.
class TestKeychainStore : public QObject {
  Q_OBJECT

 private:
#ifdef QX_HAVE_KEYCHAIN
  std::unique_ptr<qx::gui::KeychainSecretStore> m_store;
#endif
  const std::string m_key = "test-entry";

 private slots:
  void initTestCase() {
#ifndef QX_HAVE_KEYCHAIN
    if (qEnvironmentVariableIsSet("QX_REQUIRE_SECRET_STORE")) QFAIL("built without QtKeychain");
    QSKIP("built without QtKeychain");
#else
    // A service of its own, so that a run never touches the program's real entries.
    const QString service =
        QStringLiteral("qx-administrator-test-%1").arg(QCoreApplication::applicationPid());
    m_store = std::make_unique<qx::gui::KeychainSecretStore>(service, std::chrono::seconds(10));
    if (m_store->store("probe", "x") != SecretStatus::Ok) {
      if (qEnvironmentVariableIsSet("QX_REQUIRE_SECRET_STORE"))
        QFAIL("no Secret Service answers on the session bus, and the test command requires one");
      QSKIP("no Secret Service answers on the session bus");
    }
    m_store->erase("probe");
#endif
  }

  void cleanupTestCase() {
#ifdef QX_HAVE_KEYCHAIN
    if (m_store) {
      m_store->erase(m_key);
      m_store->erase(qx::core::kRememberedPasswordKey);
    }
#endif
  }

#ifdef QX_HAVE_KEYCHAIN
  void storeLoadAndErase_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("digits") << "518846";
    QTest::newRow("letters and marks") << "KV7351 #*=/+";
    QTest::newRow("encoded password")
        << QString::fromStdString(qx::core::encodeRememberedPassword("9358"));
  }

  void storeLoadAndErase() {
    QFETCH(QString, value);
    const std::string v = value.toStdString();
    QCOMPARE(m_store->store(m_key, "earlier value"), SecretStatus::Ok);
    QCOMPARE(m_store->store(m_key, v), SecretStatus::Ok);
    const qx::core::SecretLoad loaded = m_store->load(m_key);
    QCOMPARE(loaded.status, SecretStatus::Ok);
    QCOMPARE(loaded.value, v);

    QCOMPARE(m_store->erase(m_key), SecretStatus::Ok);
    QCOMPARE(m_store->load(m_key).status, SecretStatus::NotFound);
    QCOMPARE(m_store->erase(m_key), SecretStatus::Ok);  // erasing nothing is no error
  }

  void rememberedPasswordRoundTrip() {
    QVERIFY(qx::core::secretStoreAnswers(*m_store));
    QVERIFY(qx::core::saveRememberedPassword(*m_store, 1, "518846").ok());
    const auto stored = m_store->load(qx::core::kRememberedPasswordKey);
    QCOMPARE(stored.status, SecretStatus::Ok);
    QVERIFY(stored.value != "518846");
    QCOMPARE(qx::core::loadRememberedPassword(*m_store, 1).password, std::string("518846"));

    // Clearing "Remember password" forgets it in the store too.
    QVERIFY(qx::core::saveRememberedPassword(*m_store, 0, "518846").ok());
    QCOMPARE(m_store->load(qx::core::kRememberedPasswordKey).status, SecretStatus::NotFound);
  }

  void undecodableEntryIsNoPassword_data() {
    QTest::addColumn<QString>("raw");
    QTest::newRow("password in the clear") << "518846";
    QTest::newRow("damaged entry") << "qxpw1:NTE4OD*2";
    QTest::newRow("empty entry") << "";
  }

  void undecodableEntryIsNoPassword() {
    QFETCH(QString, raw);
    QCOMPARE(m_store->store(qx::core::kRememberedPasswordKey, raw.toStdString()), SecretStatus::Ok);
    const auto got = qx::core::loadRememberedPassword(*m_store, 1);
    QVERIFY(got.store_available);
    QCOMPARE(got.password, std::string());
  }

  void stoppedWaitLeavesNothingBehind() {
    // A call that gives up waiting returns at once; its job finishes later on its own, and
    // the next call still works (the store runs its jobs in order).
    qx::gui::KeychainSecretStore impatient(
        QStringLiteral("qx-administrator-test-%1").arg(QCoreApplication::applicationPid()),
        std::chrono::milliseconds(0));
    const SecretStatus first = impatient.store(m_key, "late value");
    QVERIFY(first == SecretStatus::Ok || first == SecretStatus::NotAvailable);
    QCOMPARE(m_store->store(m_key, "next value"), SecretStatus::Ok);
    QCOMPARE(m_store->load(m_key).value, std::string("next value"));
  }
#endif
};

QTEST_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
