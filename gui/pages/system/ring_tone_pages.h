#pragma once
// The ring tones of program 9803 ("Ring Tones") and the ring sets of program 9805 ("Ring
// Sets"), two tabs of the System group's Options sheet: fixed drop-down lists of codes. A
// stored code outside a list shows no item and is kept as it is until one is picked.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class DistinctiveRingToneAssignmentsPPage : public FieldPage {
  Q_OBJECT
 public:
  DistinctiveRingToneAssignmentsPPage();

  // Tone t (0 to 9): its two frequencies and its modulation.
  static int frequency1ComboId(int tone) { return 1058 + tone; }
  static int frequency2ComboId(int tone) { return 1068 + tone; }
  static int modulationComboId(int tone) { return 1078 + tone; }

  bool OnSetActive() override;
  // "Default" (1008): the factory tones into the tables at once, after the installer agreed.
  void OnDefaultTones();

 protected:
  void CreateControls(QWidget* window) override;
};

class DistinctiveRingTypeSetupAssignmentsPPage : public FieldPage {
  Q_OBJECT
 public:
  DistinctiveRingTypeSetupAssignmentsPPage();

  // Ring set s (0 to 2), call type r (RingType 0 to 5).
  static int toneComboId(int set, int type) { return 1058 + 20 * set + type; }
  static int cadenceComboId(int set, int type) { return 1068 + 20 * set + type; }

  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
};

}  // namespace qx::gui
