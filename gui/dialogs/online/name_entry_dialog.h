#pragma once
// A name asked for in one edit with a length limit, the edit focused and OK the default button:
// the database name of the PC card Save and the "Saved Data Name" of the Utilities page.
#include <QString>
#include <string>

#include "gui/framework/dialog.h"

namespace qx::gui {

struct NameEntryTemplate {
  int dialogId;
  const char* caption;
  const char* label;
  int editId;
  int maxChars;
  const char* okText;
  bool framed;  // the edit stands in an untitled group box
};

class NameEntryDialog : public Dialog {
  Q_OBJECT
 public:
  explicit NameEntryDialog(const NameEntryTemplate& form, QWidget* parent = nullptr);

  // The name as the single-byte text that goes into a request.
  std::string name() const { return m_text.toLatin1().toStdString(); }

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

  QString m_text;

 private:
  const NameEntryTemplate& m_form;
};

}  // namespace qx::gui
