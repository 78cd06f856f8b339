#pragma once
// The base of every voice-mail page: a FieldPage (rows of a field table, edits held across
// activations while the flags they raised are set, load and store under the database lock) with
// what all voice-mail pages share:
//
//   - its own programs: online, the controls are enabled and the page stores only once the
//     page's own programs have come (their received entries, or their receive stage done);
//   - the type gate: a page of the built-in voice mail is editable only while g_vm_type is
//     VM_TYPE_BUILT_IN (VmGate::BuiltIn);
//   - leaving and committing: OnKillActive (leaving) may refuse where StoreToDatabase (the
//     workspace's commit) goes on with a corrected value; FieldPage's leaving() tells the checks
//     which runs;
//   - codes shown as extensions: a stored code is read as the number the sender sends for it
//     (blanks and a sign before the digits, anything after them, and "" as 0); a station code
//     shows its entry whatever the model, one that names nothing appears as "UND", and either
//     stays stored until the user edits that field (showCode).
//
// Enabling: after every load each row's control, and every control named by gateControls(),
// is enabled exactly when editable(); a row's own rule (enabledWhen) is applied on top of that.
// A subclass that enables more (an entry type's fields) does so in afterGate(), only when
// editable().
#include <QString>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/database/comm_enums.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

enum class VmGate : std::uint8_t { AnyType, BuiltIn };

// The programs a page shows: entries of g_program_received and the receive stage that fetches
// them. No entries: the page's cells come with no program, and it waits for nothing.
struct VmPrograms {
  std::initializer_list<int> received;
  qx::core::ReceiveStage stage;
};

class VoiceMailPage : public FieldPage {
  Q_OBJECT
 public:
  VoiceMailPage(int templateId, QString caption, std::span<const FieldRow> fields,
                VmPrograms programs, VmGate gate);

  // Online: the page's own programs have come. Offline always.
  bool dataArrived() const;
  // dataArrived and, for a gated page, the built-in voice mail chosen.
  bool editable() const;
  // What a field shows for a stored code text: the destination that its number (the one the
  // sender sends) names in `scope` (its extension, or the mailbox number), "UND" for "UND" and
  // for a number that names nothing.
  // The caller holds the database lock.
  static QString showCode(const std::string& stored, unsigned scope);
  // showCode as a row's shown form: the row's cell in the form's scope.
  static QString codeShown(const FieldForm& form, const FormView& view);
  // A row's check of a code typed as an extension, in the rows' turn: a text that is no number
  // becomes "UND" with the form's bad-form text (a leave stops there); a number that names
  // nothing in the form's scope is said with its no-match text, and the field shows the stored
  // code again, no edit any more.
  static std::optional<FormFix> codeChecked(const FieldForm& form, const FormView& view,
                                            const QString& typed);
  // A row's entry of a code typed as an extension: "UND", or the code of the first destination
  // of the form's scope with that number (codeChecked has judged it); otherwise nothing.
  static FormEntry codeEntered(const FieldForm& form, const FormView& view, const QString& typed);

 protected:
  bool itemDataArrived(int item) const override;
  void afterLoad() override;

  // Controls of the page's own (not rows of its field table) that follow editable().
  virtual std::vector<int> gateControls() const { return {}; }
  // After the gate, only while editable().
  virtual void afterGate() {}

 private:
  std::vector<int> m_received;
  qx::core::ReceiveStage m_stage;
  VmGate m_gate;
};

}  // namespace qx::gui
