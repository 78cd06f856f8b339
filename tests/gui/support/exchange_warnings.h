#pragma once
// While it lives, the data exchange's warnings (a control the exchange looked for and did not
// find) go to `onWarning` instead of the output; every other message goes on as before.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>

namespace qx::test {

class ExchangeWarnings {
 public:
  explicit ExchangeWarnings(std::function<void(const QString&)> onWarning)
      : m_onWarning(std::move(onWarning)), m_outer(s_current) {
    s_current = this;
    if (m_outer == nullptr) s_previous = qInstallMessageHandler(&ExchangeWarnings::handle);
  }
  ~ExchangeWarnings() {
    s_current = m_outer;
    if (m_outer == nullptr) qInstallMessageHandler(s_previous);
  }
  ExchangeWarnings(const ExchangeWarnings&) = delete;
  ExchangeWarnings& operator=(const ExchangeWarnings&) = delete;

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("data exchange:")) &&
        s_current != nullptr) {
      s_current->m_onWarning(text);
      return;
    }
    if (s_previous != nullptr) s_previous(type, context, text);
  }

  std::function<void(const QString&)> m_onWarning;
  ExchangeWarnings* m_outer;
  static inline ExchangeWarnings* s_current = nullptr;
  static inline QtMessageHandler s_previous = nullptr;
};

}  // namespace qx::test
