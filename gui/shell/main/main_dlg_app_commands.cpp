// Commands that serve the installer rather than the database: About, Program Search, File
// Properties, the Application Options sheet and the programming manual.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/database/session_state.h"
#include "gui/dialogs/common/file_header_dialog.h"
#include "gui/framework/isolated_name.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/main/about_dialog.h"
#include "gui/shell/main/program_search_dialog.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

void CProgrammingMainDlg::OnAppAbout() {
  AboutDialogGlobal about(this);
  about.DoModal();
}

void CProgrammingMainDlg::OnHelpSearchProgramNumber() {
  ProgramSearchDialog search(this);
  if (search.DoModal() == IDOK) repaint();
}

void CProgrammingMainDlg::OnFileProperties() {
  FileHeaderDialog dlg(this);
  for (std::size_t i = 0; i < dlg.m_text.size(); ++i) {
    dlg.m_text[i] = QString::fromStdString(g_file_properties[i]);
  }
  if (dlg.DoModal() != IDOK) return;
  for (std::size_t i = 0; i < dlg.m_text.size(); ++i) {
    g_file_properties[i] = singleLine(dlg.m_text[i]).toStdString();
  }
  repaint();
}

void CProgrammingMainDlg::OnToolsOptions() {
  // Built for this run of the sheet and gone with it; the pages store their own settings.
  PageSet pages(PageList::ApplicationOptions);
  PropertySheet sheet(QStringLiteral("Application Options"), this);
  for (std::size_t i = 0; i < pages.size(); ++i) sheet.AddPage(pages.at(i));
  sheet.DoModal();
}

QString manualPath() {
  const QByteArray configured = qgetenv("QX_MANUAL");
  if (!configured.isEmpty()) return QString::fromLocal8Bit(configured);
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("QX-Zadizi System Administrator Manual.pdf"));
}

void CProgrammingMainDlg::OnOpenManual() {
  const QString path = manualPath();
  if (!QFileInfo(path).isFile()) {
    AfxMessageBox(
        QStringLiteral("The programming manual was not found:\n%1").arg(isolatedName(path)),
        MB_ICONEXCLAMATION);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
    AfxMessageBox(QStringLiteral("No program to show the programming manual was found:\n%1")
                      .arg(isolatedName(path)),
                  MB_ICONEXCLAMATION);
  }
}

}  // namespace qx::gui
