#pragma once
// "Utilities": the system's eight stored data locations, with Save, Load and Reformat. The main
// dialog owns one; no sheet shows it.
#include <QString>
#include <array>
#include <memory>

#include "core/session/system_file_requests.h"
#include "gui/framework/property_page.h"

namespace qx::gui {

class SystemFileUtilitiesPPage : public PropertyPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 681;
  static constexpr int IDC_LOCATION = 1069;
  static constexpr int IDC_NAME_FIRST = 1058;  // 1058 to 1065
  static constexpr int IDC_TIME_FIRST = 1070;  // 1070 to 1077
  static constexpr int IDC_SAVE = 1211;
  static constexpr int IDC_LOAD = 1142;
  static constexpr int IDC_REFORMAT = 1141;

  SystemFileUtilitiesPPage();
  ~SystemFileUtilitiesPPage() override;

  int m_location = 0;
  std::array<QString, session::SYSTEM_FILE_LOCATIONS> m_location_name;
  std::array<QString, session::SYSTEM_FILE_LOCATIONS> m_location_time;

  // The page talks over the program's link; another channel (tests) can take its place.
  void setChannel(session::SystemFileChannel* channel) {
    m_channel = channel != nullptr ? channel : m_link_channel.get();
  }

  bool OnSetActive() override;
  void OnSave();
  void OnLoad();
  void OnReformat();

  static QString textLoadQuestion();
  static QString textReformatQuestion();
  static QString textResetNotice();
  static QString textLineBusy();
  static QString textNoSession();
  static QString textNoAnswer();
  static QString textSaveFailed();
  static QString textReformatFailed();
  // The message for a result the system sent back; empty when it is a success.
  static QString resultText(int result);

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  void OnChangeLocation();
  // True when the Location field holds 0 to 7; otherwise its message has been shown.
  bool takeLocation();
  // True when the session's line is free; otherwise says why not.
  bool lineReady();
  // True when the system answered; otherwise says what went wrong.
  bool answered(const session::UtilityAnswer& answer);
  // True when the card work started and was completed; otherwise shows why not.
  bool succeeded(const session::UtilityAnswer& answer, const QString& failedText);
  void readDirectory();

  std::unique_ptr<session::SystemFileChannel> m_link_channel;
  session::SystemFileChannel* m_channel;
};

}  // namespace qx::gui
