#include "gui/pages/system/system_messages_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "core/database/database.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {

namespace {

constexpr int kMessageMaxChars = 20;
constexpr int kMessages = 16;
constexpr std::array<int, kMessages> kEditOfMessage = {
    1434, 1435, 1438, 1439, 1440, 1441, 1437, 1436, 1444, 1445, 1448, 1449, 1450, 1451, 1447, 1446};

int editOfElement(int i) { return kEditOfMessage[static_cast<std::size_t>(i)]; }

// Element i is message i + 1, which the table keeps in an order of its own.
const FieldRow kMessageFields[] = {
    editField(0, QX_TEXT_CELL(db.g_display_message[static_cast<std::size_t>(
                     qx::core::displayMessageIndex(c.element + 1))]))
        .repeat(kMessages)
        .ids(editOfElement)
        .maxLength(kMessageMaxChars)
        .raisesPageModified(SYS_PM_DISPLAY_MESSAGES),
};

}  // namespace

SystemMessagesPPage::SystemMessagesPPage()
    : FieldPage(428, QStringLiteral("Messages"), kMessageFields) {}

int SystemMessagesPPage::messageEditId(int message) { return editOfElement(message - 1); }

void SystemMessagesPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Selectable Display Messages (0801)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  grid->setColumnMinimumWidth(2, 24);
  // Messages 1 to 8 on the left, 9 to 16 on the right; the tab order follows the numbers.
  for (int message = 1; message <= kMessages; ++message) {
    const int row = (message - 1) % 8;
    const int column = message <= 8 ? 0 : 3;
    const QString number = message >= 2 && message <= 8 ? QStringLiteral("  %1").arg(message)
                                                        : QString::number(message);
    auto* label = new QLabel(number, box);
    grid->addWidget(label, row, column, Qt::AlignRight);
    auto* edit = makeControl<QLineEdit>(box, messageEditId(message));
    fitEditToText(edit, letterSample(kMessageMaxChars));
    nameGridCell(edit, QStringLiteral("Message %1").arg(message), label);
    grid->addWidget(edit, row, column + 1);
  }
}

bool SystemMessagesPPage::OnSetActive() {
  FieldPage::OnSetActive();
  if (QWidget* first = GetDlgItem(messageEditId(1))) first->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace qx::gui
