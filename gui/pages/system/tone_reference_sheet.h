#pragma once
// "Tone Information Tables": five read-only pages that say what the frequency and modulation
// codes of a ring tone are in hertz and what each cadence is made of. Opened modally by the
// "Frequency Lookup" command of the Ring Tones and Ring Sets pages, whose button stays hidden.
#include <QString>

#include "gui/framework/property_page.h"

namespace qx::gui {

// A page of codes first to last in five columns of up to 22, each "code  value".
class ToneCodeTablePage : public PropertyPage {
  Q_OBJECT
 public:
  enum class Kind { Frequency, Modulation };
  ToneCodeTablePage(int templateId, QString caption, Kind kind, int first, int last);

 protected:
  void CreateControls(QWidget* window) override;

 private:
  Kind m_kind;
  int m_first;
  int m_last;
};

class RingToneFrequencyPPage : public ToneCodeTablePage {
  Q_OBJECT
 public:
  RingToneFrequencyPPage();
};
class RingToneModulationPPage1 : public ToneCodeTablePage {
  Q_OBJECT
 public:
  RingToneModulationPPage1();
};
class RingToneModulationPPage2 : public ToneCodeTablePage {
  Q_OBJECT
 public:
  RingToneModulationPPage2();
};
class RingToneModulationPPage3 : public ToneCodeTablePage {
  Q_OBJECT
 public:
  RingToneModulationPPage3();
};

class RingToneCadencePPage : public PropertyPage {
  Q_OBJECT
 public:
  RingToneCadencePPage();

 protected:
  void CreateControls(QWidget* window) override;
};

// Builds the sheet and its five pages, runs it modally and destroys it again; it changes no
// data.
void OpenToneInformationSheet();

}  // namespace qx::gui
