#pragma once
// "File Properties": the nine texts about the customer's system saved with the data file.
#include <array>

#include "gui/framework/dialog.h"

namespace qx::gui {

class FileHeaderDialog : public Dialog {
  Q_OBJECT
 public:
  explicit FileHeaderDialog(QWidget* parent = nullptr);

  // In the order of g_file_properties.
  std::array<QString, 9> m_text;

  // Control and length limit of each text.
  static constexpr std::array<int, 9> kControls = {2355, 2350, 2354, 2356, 2348,
                                                   2349, 2351, 2352, 2353};
  static constexpr std::array<int, 9> kMaxChars = {20, 40, 20, 40, 24, 24, 10, 24, 40};

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

// Line breaks would shift every later line of a data file: a text keeps none.
QString singleLine(QString text);

}  // namespace qx::gui
