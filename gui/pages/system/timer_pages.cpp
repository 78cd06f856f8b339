#include "gui/pages/system/timer_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

using qx::core::TimerControl;
using qx::core::TimerEnabling;
using qx::core::TimerField;
using qx::core::TimerPageDef;

bool enabledByModel(const qx::core::SystemDatabase&, const Cell&) {
  return qx::core::timerPageEnabled(TimerEnabling::ByModel, g_system_model.load(),
                                    qx::session::g_session_control.online());
}
bool enabledAllEight(const qx::core::SystemDatabase&, const Cell&) {
  return qx::core::timerPageEnabled(TimerEnabling::AllEight, g_system_model.load(),
                                    qx::session::g_session_control.online());
}

// The page's rows: visible edits are the user's; hidden fields are shown and never stored, so
// the tables keep them whatever the controls can show. The inert edits take no row.
std::vector<FieldRow> rowsOf(const TimerPageDef& def) {
  const EnableRule rule =
      def.enabling == TimerEnabling::ByModel ? &enabledByModel : &enabledAllEight;
  std::vector<FieldRow> rows;
  qx::core::forEachTimerField(def, [&](const TimerField& f) {
    switch (f.kind) {
      case TimerControl::Edit:
        rows.push_back(
            numberField(f.control, f.cell).raisesPageModified(f.entry).enabledWhen(rule));
        break;
      case TimerControl::HiddenEdit:
        rows.push_back(numberField(f.control, f.cell).showOnly().enabledWhen(rule));
        break;
      case TimerControl::HiddenCheck:
        rows.push_back(checkField(f.control, f.cell).showOnly());
        break;
      case TimerControl::HiddenList:
        rows.push_back(comboField(f.control, f.cell).items(f.items).showOnly());
        break;
      case TimerControl::Inert:
        break;
    }
  });
  return rows;
}

QString latin1(const char* text) { return QString::fromLatin1(text); }

}  // namespace

TimerPage::TimerPage(const TimerPageDef& def)
    : FieldPage(def.dialog, latin1(def.caption), rowsOf(def)), m_def(def) {}

void TimerPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  for (const qx::core::TimerBox& box : m_def.boxes) {
    auto* group = new QGroupBox(latin1(box.title), window);
    auto* grid = new QGridLayout(group);
    // Thirteen rows a column (Trunk Timers) still fit the work area.
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setColumnMinimumWidth(3, 12);
    int i = 0;
    for (const TimerField& f : box.fields) {
      const int column = i < box.leftRows ? 0 : 4;
      const int row = i < box.leftRows ? i : i - box.leftRows;
      ++i;
      auto* edit = makeControl<QLineEdit>(group, f.control);
      edit->setAlignment(Qt::AlignRight);
      // Room for the longest value and a little more; the columns line up.
      edit->setFixedWidth(
          std::max(edit->minimumSizeHint().width(),
                   edit->fontMetrics().horizontalAdvance(QStringLiteral("000000"))));
      grid->addWidget(new QLabel(latin1(f.label), group), row, column);
      grid->addWidget(edit, row, column + 1);
      grid->addWidget(new QLabel(latin1(f.unit), group), row, column + 2);
      installFocusCheck(edit, [this, &f] { return checkField(f); });
    }
    // The spare room beyond the second column, not between a field and its unit.
    grid->setColumnStretch(7, 1);
    outer->addWidget(group);
  }
  // The template's hidden controls: never shown, so the user never reaches them.
  for (const TimerField& f : m_def.hidden) {
    QWidget* control = nullptr;
    switch (f.kind) {
      case TimerControl::HiddenCheck:
        control = makeControl<QCheckBox>(window, f.control, latin1(f.label));
        break;
      case TimerControl::HiddenList:
        control = makeControl<QComboBox>(window, f.control);
        break;
      case TimerControl::Inert: {
        auto* edit = makeControl<QLineEdit>(window, f.control);
        edit->setText(QStringLiteral("64"));
        edit->setReadOnly(true);
        control = edit;
        break;
      }
      case TimerControl::Edit:
      case TimerControl::HiddenEdit:
        control = makeControl<QLineEdit>(window, f.control);
        break;
    }
    control->hide();
  }
  outer->addStretch();
}

// The field's own check as it loses the focus: false keeps the focus there.
bool TimerPage::checkField(const TimerField& field) {
  auto* edit = control<QLineEdit>(field.control);
  // A stored value nobody typed into is kept as it is.
  if (edit == nullptr || !typedInto(field.control)) return true;
  int value = 0;
  if (!parseInteger(edit->text(), value)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    edit->setText(fieldText(field.control));
    return false;
  }
  if (!qx::core::timerAccepts(field.range, value)) {
    AfxMessageBox(latin1(qx::core::kTimerOutOfRange));
    value = field.range.onError;
  }
  setFieldText(field.control, QString::number(value));
  edit->setText(fieldText(field.control));
  return true;
}

// The store's range check of the fields typed into: the integers have passed the rows' own
// check; a value outside its range is corrected as leaving the field corrects it, and the store
// goes on.
bool TimerPage::checkPage() {
  qx::core::forEachTimerField(m_def, [&](const TimerField& f) {
    if (f.kind != TimerControl::Edit || !typedInto(f.control)) return;
    int value = 0;
    if (!parseInteger(fieldText(f.control), value) || qx::core::timerAccepts(f.range, value))
      return;
    setFieldText(f.control, QString::number(f.range.onError));
    if (auto* edit = control<QLineEdit>(f.control)) edit->setText(fieldText(f.control));
    AfxMessageBox(latin1(qx::core::kTimerOutOfRange));
    focusField(f.control);
  });
  return true;
}

void TimerPage::afterLoad() {
  if (m_def.focusControl != 0) focusField(m_def.focusControl);
}

}  // namespace qx::gui
