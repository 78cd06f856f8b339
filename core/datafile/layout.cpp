/*
 * Joins the pieces of the layout into one list, built on the first call and then shared.
 */
#include "core/datafile/layout.h"

namespace qx::datafile {

const std::vector<Step>& dataFileLayout() {
  static const std::vector<Step> kSteps = [] {
    std::vector<Step> s;
    // Swapping two calls moves their lines, and existing files would be misread.
    appendHeaderSteps(s);
    appendSystemSteps(s);
    appendNumberingSteps(s);
    appendTollSteps(s);
    appendTrunkSteps(s);
    appendSpeedDialSteps(s);
    appendKeySteps(s);
    appendStationSteps(s);
    appendSlotSteps(s);
    appendTimerSteps(s);
    appendVoiceMailSteps(s);
    appendTrailingSteps(s);
    return s;
  }();
  return kSteps;
}

}  // namespace qx::datafile
