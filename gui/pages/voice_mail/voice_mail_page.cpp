/*
 * Decides when a voice-mail page may be edited and turns stored codes into the numbers shown, and
 * back. After a load, afterLoad asks editable(), which needs dataArrived() first and then, for a
 * gated page, the right g_vm_type. For a typed code, codeChecked comes before codeEntered, because
 * codeEntered drops an unknown number without a word.
 */
#include "gui/pages/voice_mail/voice_mail_page.h"

#include <mutex>
#include <optional>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/voice_mail/vm_field_checks.h"
#include "core/session/session_control.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

// The received entries are copied into a vector, since an initializer_list does not own its
// elements and they may be gone once the constructor returns.
VoiceMailPage::VoiceMailPage(int templateId, QString caption, std::span<const FieldRow> fields,
                             VmPrograms programs, VmGate gate)
    : FieldPage(templateId, std::move(caption), fields),
      m_received(programs.received),
      m_stage(programs.stage),
      m_gate(gate) {}

bool VoiceMailPage::dataArrived() const {
  // A page over cells no program carries waits for nothing.
  if (m_received.empty()) return true;
  if (!data().online()) return true;
  // A finished stage is enough by itself; otherwise one entry that is not 1 keeps the whole page
  // waiting.
  if (qx::session::g_session_control.stageDone(m_stage)) return true;
  for (int entry : m_received)
    if (g_program_received.get(entry) != 1) return false;
  return true;
}

bool VoiceMailPage::editable() const {
  if (!dataArrived()) return false;
  if (m_gate == VmGate::AnyType) return true;
  // The lock is needed only for reading g_vm_type, so an ungated page returns before taking it.
  std::lock_guard lock(qx::core::databaseMutex());
  return g_database.g_vm_type == VM_TYPE_BUILT_IN;
}

bool VoiceMailPage::itemDataArrived(int) const { return dataArrived(); }

QString VoiceMailPage::showCode(const std::string& stored, unsigned scope) {
  return tableTextToScreen(qx::core::DestinationLookup::current().display(stored, scope));
}

QString VoiceMailPage::codeShown(const FieldForm& form, const FormView& view) {
  return showCode(view.storedText(), form.scope);
}

FormEntry VoiceMailPage::codeEntered(const FieldForm& form, const FormView& view,
                                     const QString& typed) {
  const std::string entered = enteredText(typed);
  // "UND" is stored as it stands and never looked up as a number.
  if (entered == qx::core::kDestinationUnd)
    return FormEntry::storeText(qx::core::Text(qx::core::kDestinationUnd));
  if (const auto found = destinationLookup(view).find(entered, form.scope))
    return FormEntry::storeText(qx::core::DestinationLookup::codeText(*found));
  return FormEntry::keep();
}

std::optional<FormFix> VoiceMailPage::codeChecked(const FieldForm& form, const FormView& view,
                                                  const QString& typed) {
  const auto say = [&view](FormText text) -> std::string {
    return text != nullptr ? text(view.cell) : "";
  };
  const std::string entered = typed.toStdString();
  if (entered == qx::core::kDestinationUnd) return std::nullopt;
  FormFix fix;
  if (!qx::core::VmFieldChecks::isPlainNumber(entered)) {
    fix.shown = undText();
    fix.message = say(form.badFormText);
    // Only a leave is refused; a commit goes on with the "UND" put in the field.
    fix.refuse = view.page.leaving();
    return fix;
  }
  if (destinationLookup(view).find(entered, form.scope)) return std::nullopt;
  fix.message = say(form.noMatchText);
  fix.restore = true;
  fix.afterMessage = true;
  return fix;
}

void VoiceMailPage::afterLoad() {
  if (!hasWindow()) return;
  const bool on = editable();
  // With the gate open, rows with their own rule are skipped; with it closed they are disabled
  // like the rest. A radio row of 2 items with 3 buttons each sets 6 controls.
  for (const FieldRow& f : fields()) {
    // A row's own rule has been applied already: the gate can only take it back.
    if (f.enable != nullptr && on) continue;
    for (int i = 0; i < f.count; ++i) {
      if (f.kind == FieldKind::Radio) {
        for (int b = 0; b < f.buttons; ++b)
          if (QWidget* w = GetDlgItem(f.buttonId(i, b))) w->setEnabled(on);
      } else if (QWidget* w = GetDlgItem(f.controlId(i))) {
        w->setEnabled(on);
      }
    }
  }
  for (int id : gateControls())
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(on);
  // Runs last, so the loops above cannot overwrite what a subclass enables here.
  if (on) afterGate();
}

}  // namespace qx::gui
