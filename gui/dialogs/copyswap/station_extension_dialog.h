#pragma once
// Dialogs that take stations by station number or by extension number and keep the two in step
// through g_station_ext_number: the station range copy and swap dialogs and the station Goto.
// Leaving a station field shows its extension; leaving an extension field finds its station (the
// first equal entry; "UND" names no station): the copy dialog and the Goto look through all 128
// stations on both models, the swap dialog through the model's. While the last lookup failed, OK
// is refused.
#include <QString>
#include <vector>

#include "gui/framework/dialog.h"

class QLineEdit;

namespace qx::gui {

class StationExtensionDialog : public Dialog {
  Q_OBJECT
 public:
  int m_invalidExtension = 0;

  // The station a text names among stations 1 to `last`, 0 when none does.
  static int stationOfExtension(const QString& text, int last);
  // The extension shown for a station: its entry, "UND" outside the model's stations.
  static QString extensionOfStation(int station);

  bool OnKillfocusStation(std::size_t pair);
  bool OnKillfocusExtension(std::size_t pair);

 protected:
  StationExtensionDialog(int templateId, QWidget* parent);

  struct Pair {
    int* station;
    QString* extension;
    int stationId;
    int extensionId;
  };
  // Registers a station member with its extension member; the fields come from makeEdits.
  void addPair(int* station, QString* extension, int stationId, int extensionId);
  QLineEdit* makeStationEdit(std::size_t pair);
  QLineEdit* makeExtensionEdit(std::size_t pair);

  // A station number outside the model's stations was left in a field: correct it (false) or
  // let it pass (true).
  virtual bool stationOutOfRange(std::size_t pair) = 0;
  virtual QString invalidExtensionText(std::size_t pair) const = 0;
  // The last station an extension field looks through.
  virtual int lastStationLookedUp() const;

  bool OnInitDialog() override;
  void DoDataExchange(DataExchange& dx) override;
  // Before OK, since Enter moves no focus: the check of the field that has it. A typed extension
  // is looked up; one the dialog filled in names its station already and is left alone (the
  // first of two stations sharing a number would replace the one chosen by number).
  bool checkFieldBeingLeft();
  // That, then every station within the model. False: a field was corrected or refused, and
  // the dialog stays open.
  bool stationsAcceptable();

  std::vector<Pair> m_pairs;
};

// "Copy Extension Data": copy all data from station From to stations To through Through.
class CopyExtDialog2 : public StationExtensionDialog {
  Q_OBJECT
 public:
  explicit CopyExtDialog2(QWidget* parent = nullptr);
  static constexpr int IDD = 954;

  int m_fromPort = 0;
  int m_toPort = 0;
  int m_throughPort = 0;
  QString m_fromExtension = QStringLiteral("UND");
  QString m_toExtension = QStringLiteral("UND");
  QString m_throughExtension = QStringLiteral("UND");

  void OnOK() override;
  void OnCancel() override;

 protected:
  void CreateControls() override;
  bool stationOutOfRange(std::size_t pair) override;
  QString invalidExtensionText(std::size_t pair) const override;
};

// "Swap Extension Data": exchange all data of two stations.
class SwapExtDialog2 : public StationExtensionDialog {
  Q_OBJECT
 public:
  explicit SwapExtDialog2(QWidget* parent = nullptr);
  static constexpr int IDD = 955;

  int m_firstPort = 0;
  int m_secondPort = 0;
  QString m_firstExtension = QStringLiteral("UND");
  QString m_secondExtension = QStringLiteral("UND");

  void OnOK() override;

 protected:
  void CreateControls() override;
  bool stationOutOfRange(std::size_t pair) override;
  QString invalidExtensionText(std::size_t pair) const override;
  int lastStationLookedUp() const override;
};

// "Goto Station": the Goto of the station pages. A station number outside the model passes (the
// page clamps it); Cancel hands back the station it opened with in g_goto_station.
class ExtensionEntryNumberDialog : public StationExtensionDialog {
  Q_OBJECT
 public:
  explicit ExtensionEntryNumberDialog(QWidget* parent = nullptr);
  static constexpr int IDD = 953;

  int m_station = 0;
  QString m_extension = QStringLiteral("UND");
  int m_startStation = 0;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void CreateControls() override;
  bool stationOutOfRange(std::size_t pair) override;
  QString invalidExtensionText(std::size_t pair) const override;
};

}  // namespace qx::gui
