#include <QCoreApplication>
#include <QTest>

#include "core/database/remembered_password.h"
#include "gui/shell/app/keychain_secret_store.h"

using qx::core::SecretStatus;

// A desktop without a secret store: the program says it cannot remember the password and
// remembers nothing, and no call waits past its bound.
class TestKeychainNoStore : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // Before the first call opens the session bus: point it nowhere.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qx-no-bus");
    qunsetenv("DISPLAY");
  }

  void nothingIsRememberedAndTheUserIsTold() {
    auto store = qx::gui::makeDesktopSecretStore();
    QVERIFY(!qx::core::secretStoreAnswers(*store));
    const qx::core::Status st = qx::core::saveRememberedPassword(*store, 1, "518846");
    QCOMPARE(st.code, qx::core::kSecretStoreMissing);
    QCOMPARE(st.message, std::string(qx::core::cannotRememberPasswordMessage()));
    const auto loaded = qx::core::loadRememberedPassword(*store, 1);
    QVERIFY(!loaded.store_available);
    QCOMPARE(loaded.password, std::string());
    // Forgetting needs no store.
    QVERIFY(qx::core::saveRememberedPassword(*store, 0, "518846").ok());
  }
};

QTEST_GUILESS_MAIN(TestKeychainNoStore)
#include "tst_keychain_no_store.moc"
