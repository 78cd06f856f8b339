#include "gui/pages/system/caller_id_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/system/caller_id_options.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kGroups = static_cast<int>(GROUP_COUNT);

constexpr const char* kRoutes[] = {"Line", "Group", "None"};

// The route shown follows the stored number.
int routeShown(const FieldForm&, const FormView& view) {
  return cidRouteOfNumber(view.db.g_cid_callback_number, view.storedValue());
}

constexpr FieldForm kRouteForm = FieldForm{}.choiceBy(routeShown);

std::vector<FieldRow> callerIdFields() {
  return {
      numberField(SystemIDOptionsPPage::groupSizeEditId(0),
                  QX_INT_CELL(db.g_cid_group_size[c.element]))
          .repeat(kGroups)
          .raisesPageModified(CID_PM_GROUP_SIZE),
      // The route goes with the number: stored whenever a field of 1302 is.
      comboField(SystemIDOptionsPPage::kRouteCombo, QX_INT_CELL(db.g_cid_callback_route))
          .items(kRoutes)
          .shownAs(kRouteForm)
          .storedWithItsFlag()
          .raisesPageModified(CID_PM_CALLBACK),
      numberField(SystemIDOptionsPPage::kLineGroupEdit, QX_INT_CELL(db.g_cid_callback_number))
          .enabledWhen(
              QX_PAGE_RULE(SystemIDOptionsPPage,
                           page.fieldValue(SystemIDOptionsPPage::kRouteCombo) != CID_CALLBACK_NONE))
          .raisesPageModified(CID_PM_CALLBACK),
      checkField(SystemIDOptionsPPage::kTenDigitLocal, QX_INT_CELL(db.g_cid_ten_digit_local))
          .raisesPageModified(CID_PM_CALLBACK),
  };
}

}  // namespace

SystemIDOptionsPPage::SystemIDOptionsPPage()
    : FieldPage(627, QStringLiteral("Options"), callerIdFields()) {
  // Online, editable once programs 1301 to 1305 have all arrived.
  setReceived(QX_FLAG_CELL(f.g_program_received[RECEIVED_1301 + c.element]), 5);
  waitForData();
  focusOnActivation(groupSizeEditId(0));
}

void SystemIDOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* sizes = new QGroupBox(QStringLiteral("Caller ID Group Size (1301)"), window);
  auto* sizeGrid = new QGridLayout(sizes);
  for (int g = 0; g < kGroups; ++g) {
    sizeGrid->addWidget(new QLabel(QStringLiteral("Group %1").arg(g + 1), sizes), g % 4,
                        g < 4 ? 0 : 2, Qt::AlignRight);
    auto* edit = makeControl<QLineEdit>(sizes, groupSizeEditId(g));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    sizeGrid->addWidget(edit, g % 4, g < 4 ? 1 : 3);
    installFocusCheck(edit, [this, g] { return checkGroupSize(g); });
  }
  sizeGrid->setColumnStretch(4, 1);
  outer->addWidget(sizes);

  auto* callback = new QGroupBox(QStringLiteral("Caller ID Outbound Line/Group (1302)"), window);
  auto* grid = new QGridLayout(callback);
  grid->addWidget(new QLabel(QStringLiteral("Callback Route"), callback), 0, 0, Qt::AlignRight);
  grid->addWidget(makeControl<QComboBox>(callback, kRouteCombo), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Line/Group"), callback), 1, 0, Qt::AlignRight);
  auto* number = makeControl<QLineEdit>(callback, kLineGroupEdit);
  number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  installFocusCheck(number, [this] { return checkLineGroup(); });
  grid->addWidget(number, 1, 1);
  grid->addWidget(
      makeControl<QCheckBox>(callback, kTenDigitLocal, QStringLiteral("10 Digit Local")), 2, 0, 1,
      2);
  grid->setColumnStretch(2, 1);
  outer->addWidget(callback);
  outer->addStretch();
}

// Every change of the Line/Group field reads it at once: a text that is no integer is said so.
void SystemIDOptionsPPage::onUserEdit(int id) {
  if (id == kRouteCombo) onRouteChosen();
  if (id != kLineGroupEdit) return;
  auto* edit = control<QLineEdit>(kLineGroupEdit);
  int number = 0;
  if (edit != nullptr && !parseInteger(edit->text(), number)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    focusField(kLineGroupEdit);
  }
}

// The controls read; a field that holds no integer is said so and keeps the focus.
bool SystemIDOptionsPPage::readNumber(int id, int& value) {
  UpdateData(true);
  if (parseInteger(fieldText(id), value)) return true;
  AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  focusField(id);
  return false;
}

bool SystemIDOptionsPPage::checkGroupSize(int group) {
  const int id = groupSizeEditId(group);
  if (!typedInto(id)) return true;
  int size = 0;
  if (!readNumber(id, size)) return false;
  if (cidGroupSizeValid(size)) return true;
  AfxMessageBox(QString::fromLatin1(kCidGroupSizeInvalid));
  setFieldText(id, QString::number(cidGroupSizeDefault(group)));
  UpdateData(false);
  return true;
}

bool SystemIDOptionsPPage::checkLineGroup() {
  if (!typedInto(kLineGroupEdit)) return true;
  int number = 0;
  if (!readNumber(kLineGroupEdit, number)) return false;
  const auto correction =
      cidLineGroupOnLeave(number, fieldValue(kRouteCombo), g_system_model.load());
  if (!correction) return true;
  if (!correction->message.empty()) AfxMessageBox(QString::fromStdString(correction->message));
  setFieldText(kLineGroupEdit, QString::number(correction->number));
  UpdateData(false);
  return true;
}

void SystemIDOptionsPPage::onRouteChosen() {
  UpdateData(true);
  setFieldText(kLineGroupEdit, QString::number(cidNumberForRoute(fieldValue(kRouteCombo))));
  UpdateData(false);
  markEdited(kLineGroupEdit);
  refreshEnabling();
}

// Before anything is written: the corrections of the store, for what the user edited.
bool SystemIDOptionsPPage::checkPage() {
  for (int g = 0; g < kGroups; ++g) {
    const int id = groupSizeEditId(g);
    int size = 0;
    if (fieldEdited(id) && parseInteger(fieldText(id), size) && !cidGroupSizeValid(size)) {
      AfxMessageBox(QString::fromLatin1(kCidGroupSizeInvalid));
      setFieldText(id, QString::number(cidGroupSizeDefault(g)));
    }
  }
  if (flagEdited(kRouteCombo)) {
    int number = 0;
    parseInteger(fieldText(kLineGroupEdit), number);
    if (const auto correction = cidLineGroupOnStore(number, fieldValue(kRouteCombo))) {
      if (!correction->message.empty()) AfxMessageBox(QString::fromStdString(correction->message));
      setFieldText(kLineGroupEdit, QString::number(correction->number));
    }
  }
  UpdateData(false);
  return true;
}

}  // namespace qx::gui
