/*
 * Shows the PBX access codes as one repeated row of short edits and checks them before a store.
 * The row, the controls and the check all count codes from 0 and meet through the ids of
 * codeEditId.
 */
#include "gui/pages/system/pbx_codes_page.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "core/rules/system/system_option_pages.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/system/option_parts.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kCodeMaxChars = 2;
constexpr int kCodeRows = 2;
constexpr int kCodes = static_cast<int>(PBX_ACCESS_CODE_COUNT);

// Repeating from 1058 gives consecutive ids, which must agree with codeEditId: code 3 is control
// 1061.
constexpr FieldRow kCodeFields[] = {
    editField(1058, QX_TEXT_CELL(db.g_pbx_access_code[static_cast<std::size_t>(c.element)]))
        .repeat(kCodes)
        .maxLength(kCodeMaxChars)
        .raisesPageModified(PAGE_MODIFIED_0610),
};

}  // namespace

SystemPBXCodes::SystemPBXCodes() : FieldPage(782, QStringLiteral("PBX Codes"), kCodeFields) {}

void SystemPBXCodes::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  QGroupBox* box = nullptr;
  auto* grid = option_parts::boxGrid(window, "PBX Access Codes (0610)", &box);
  outer->addWidget(box);
  outer->addStretch();
  // Codes 0 and 1 in the first column, 2 and 3 in the second, ...
  for (int code = 0; code < kCodes; ++code) {
    auto* edit = makeControl<QLineEdit>(box, codeEditId(code));
    edit->setAlignment(Qt::AlignHCenter);
    option_parts::keepChars(edit, kCodeMaxChars);
    const QByteArray label = QStringLiteral("Code %1").arg(code).toLatin1();
    // Code 5 goes to row 5 % 2 = 1 with its label in column 2 * (5 / 2) = 4.
    option_parts::labelled(grid, code % kCodeRows, 2 * (code / kCodeRows), label.constData(), edit);
  }
  grid->setColumnStretch(2 * ((kCodes - 1) / kCodeRows) + 2, 1);  // the codes keep their width
}

// The result is true even after a bad code: the loop clears it, reports it and goes on to the
// next.
bool SystemPBXCodes::checkPage() {
  for (int code = 0; code < kCodes; ++code) {
    const int id = codeEditId(code);
    // A stored code nobody typed into is kept as it is.
    if (!typedInto(id)) continue;
    // No value comes back for a character the table cannot hold, and such a text is treated like a
    // malformed code.
    const auto text = screenToTableText(fieldText(id));
    if (text && isPbxAccessCode(*text)) continue;
    // Field and control are both emptied, so what is stored and what the user sees agree.
    setFieldText(id, QString());
    if (auto* edit = control<QLineEdit>(id)) edit->clear();
    AfxMessageBox(QString::fromStdString(pbxCodeMessage(code)));
  }
  return true;
}

}  // namespace qx::gui
