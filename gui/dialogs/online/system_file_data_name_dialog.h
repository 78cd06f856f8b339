#pragma once
// "Saved Data Name": the name for a Save of the Utilities page, confirmed a second time.
#include "gui/dialogs/online/name_entry_dialog.h"

namespace qx::gui {

class SystemFileUtilitiesDataNameDialog : public NameEntryDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 683;
  static constexpr int IDC_DATA_NAME = 1971;

  explicit SystemFileUtilitiesDataNameDialog(QWidget* parent = nullptr);

  QString& m_data_name{m_text};

  static QString textSaveQuestion();
  static QString textSavingData();

  void OnOK() override;
};

}  // namespace qx::gui
