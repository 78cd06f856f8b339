#pragma once
// The range copy and swap dialogs that take plain numbers: classes of service, trunks, speed-dial
// bins and blocks, slots, and the stations of the voice-mail trunk access page. One design: two
// or three number fields, each either checked by a field range on OK or corrected with a message
// when it is left, and an accept flag (1 OK, 0 Cancel). OK checks every field again (Enter moves
// no focus), and a copy refuses a range whose first target lies above its last.
#include <array>

#include "gui/framework/dialog.h"

namespace qx::gui {

// What differs between the members of the family.
struct NumberRangeSpec {
  struct Field {
    const char* label;
    int id;
    int row;
    int column;  // the label's grid column; the field stands right of it
  };
  int templateId;
  const char* caption;
  std::size_t count;
  std::array<Field, 3> fields;
  int* acceptFlag;
  int rangeMin;  // the field range checked on OK; rangeMax 0: none
  int rangeMax;
  bool copy;        // three numbers: refuses a reversed range
  bool firstFixed;  // the first number is the caller's and cannot be edited
  bool corrects;    // fields are corrected when left (correctField)
};

class NumberRangeDialog : public Dialog {
  Q_OBJECT
 public:
  // The numbers in field order (copy: from, to, through; swap: first, second).
  std::array<int, 3> m_value{};

  void OnOK() override;
  void OnCancel() override;
  bool OnKillfocusField(std::size_t field);

 protected:
  using Spec = NumberRangeSpec;
  NumberRangeDialog(const Spec& spec, QWidget* parent);

  // The correction of a field when it is left (and again on OK): false when it changed the
  // number, after saying why. The default has none.
  virtual bool correctField(std::size_t field);
  // Checks of OK beyond the fields' own; false keeps the dialog open.
  virtual bool checkOnOk() { return true; }
  virtual void addExtraControls(QWidget*) {}

  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

  const Spec& m_spec;
};

// Copy dialogs.
class CopyExtDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit CopyExtDialog(QWidget* parent = nullptr);
  void OnOK() override;
};

class CopyClassOfServiceDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit CopyClassOfServiceDialog(QWidget* parent = nullptr);
};

class CopyTrunkDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit CopyTrunkDialog(QWidget* parent = nullptr);

 protected:
  bool correctField(std::size_t field) override;
};

class CopySpeedDialDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit CopySpeedDialDialog(QWidget* parent = nullptr);
};

class CopySpeedDialBlock : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit CopySpeedDialBlock(QWidget* parent = nullptr);
};

// Swap dialogs.
class SwapExtDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapExtDialog(QWidget* parent = nullptr);
  bool OnInitDialog() override;

 protected:
  bool correctField(std::size_t field) override;
};

class SwapCOSDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapCOSDialog(QWidget* parent = nullptr);
};

class SwapTrunkDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapTrunkDialog(QWidget* parent = nullptr);
  bool OnInitDialog() override;

 protected:
  bool correctField(std::size_t field) override;
  bool checkOnOk() override;
};

class SwapSpeedDialDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapSpeedDialDialog(QWidget* parent = nullptr);
};

class SwapSpeedDialBlock : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapSpeedDialBlock(QWidget* parent = nullptr);
};

// "Swap Slot Data": the page's own slot (shown, not editable) with another, and whether the
// stations and the trunks of the two slots change places.
class SwapSlotStationDataDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapSlotStationDataDialog(QWidget* parent = nullptr);
  int m_stations = 0;
  int m_trunks = 0;

 protected:
  void addExtraControls(QWidget* owner) override;
  void DoDataExchange(DataExchange& dx) override;
};

class SwapSlotTrunkDataDialog : public NumberRangeDialog {
  Q_OBJECT
 public:
  explicit SwapSlotTrunkDataDialog(QWidget* parent = nullptr);
};

}  // namespace qx::gui
