#include "gui/shell/app/keychain_secret_store.h"

#ifdef QX_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#endif

namespace qx::gui {

#ifdef QX_HAVE_KEYCHAIN
namespace {

using qx::core::SecretLoad;
using qx::core::SecretStatus;

struct JobResult {
  QKeychain::Error error = QKeychain::NoError;
  QString text;
};

// Starts the job and waits for it at most `timeout`; nothing when it did not finish in time.
// The job deletes itself once it finishes, also after we stopped waiting for it.
std::optional<JobResult> runJob(QKeychain::Job* job, std::chrono::milliseconds timeout) {
  if (QCoreApplication::instance() == nullptr) {
    delete job;
    return std::nullopt;
  }
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // never a clear-text file in place of the store
  std::optional<JobResult> result;
  QEventLoop loop;
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
    JobResult r{done->error(), {}};
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) r.text = read->textData();
    result = r;
    loop.quit();
  });
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  job->start();
  if (!result) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return result;
}

SecretStatus statusOf(const std::optional<JobResult>& r) {
  if (!r) return SecretStatus::NotAvailable;
  switch (r->error) {
    case QKeychain::NoError:
      return SecretStatus::Ok;
    case QKeychain::EntryNotFound:
      return SecretStatus::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::CouldNotDeleteEntry:
      return SecretStatus::Failed;
    default:
      // No session bus, no service, no keyring to keep it in: the backend reports these as
      // "other" errors, and for the user they all mean no store is there.
      return SecretStatus::NotAvailable;
  }
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_timeout(timeout) {}

SecretStatus KeychainSecretStore::store(const std::string& key, const std::string& value) {
  auto* job = new QKeychain::WritePasswordJob(m_service);
  job->setKey(QString::fromStdString(key));
  job->setTextData(QString::fromStdString(value));
  return statusOf(runJob(job, m_timeout));
}

SecretLoad KeychainSecretStore::load(const std::string& key) {
  auto* job = new QKeychain::ReadPasswordJob(m_service);
  job->setKey(QString::fromStdString(key));
  const auto r = runJob(job, m_timeout);
  const SecretStatus status = statusOf(r);
  if (status != SecretStatus::Ok) return {status, {}};
  return {status, r->text.toStdString()};
}

SecretStatus KeychainSecretStore::erase(const std::string& key) {
  auto* job = new QKeychain::DeletePasswordJob(m_service);
  job->setKey(QString::fromStdString(key));
  const SecretStatus status = statusOf(runJob(job, m_timeout));
  return status == SecretStatus::NotFound ? SecretStatus::Ok : status;
}

std::unique_ptr<qx::core::SecretStore> makeDesktopSecretStore() {
  return std::make_unique<KeychainSecretStore>();
}
#else
std::unique_ptr<qx::core::SecretStore> makeDesktopSecretStore() {
  return std::make_unique<qx::core::NoSecretStore>();
}
#endif

}  // namespace qx::gui
