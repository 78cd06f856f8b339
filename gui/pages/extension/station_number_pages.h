#pragma once
// The pages that give station ports their extension numbers and names (program 0502): one
// design for the QX2000 station pages 1-48, 49-96 and 97-128, the QX1000 station page, the two
// voice-mail port pages, the QX1000 analog page (built, never shown) and the voice-mail station
// port page (never built by the program). Each given class only chooses its parameters.
#include "gui/pages/extension/extension_number_page.h"

namespace qx::gui {

// Which number edits a page enables on activation.
enum class ExtStationNumberEnabling {
  Always,
  Qx2000AllQx1000First24,  // stations 1-48 on a QX1000: only rows 1 to 24
  Qx2000Only,
};

// What the name column is.
enum class ExtStationNameField {
  Editable,                   // at most 15 characters, stored
  ReadOnly,                   // shown, never stored
  ReadOnlyEnabledWithVmPorts  // as ReadOnly; enabled while the voice-mail ports are navigable
};

struct ExtStationPageDef {
  int templateId;
  const char* caption;
  const char* groupTitle;
  const char* numberHeading;
  int firstPort;  // 1-based station port of row 1
  int rows;
  int rowsPerColumn;
  int pageModifiedEntry;
  qx::core::ExtDuplicatesEntry duplicatesEntry;
  qx::core::DuplicateWording wording;
  ExtStationNumberEnabling enabling;
  ExtStationNameField names;
};

// Resource numbers of row r (1 to 48) of the station page template.
int extStationNumberEditId(int row);
int extStationNameEditId(int row);

inline constexpr int kExtStationNameMaxChars = 15;

class ExtensionPortAssignmentsPage : public ExtensionNumberPage {
  Q_OBJECT
 public:
  explicit ExtensionPortAssignmentsPage(const ExtStationPageDef& def);

  const ExtStationPageDef& def() const { return m_def; }

 protected:
  void CreateControls(QWidget* window) override;
  int numberEditId(int row) const override { return extStationNumberEditId(row + 1); }

 private:
  ExtStationPageDef m_def;
};

class ExtensionPortAssignmentsPPage1 : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsPPage1();
};

class ExtensionPortAssignmentsPPage2 : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsPPage2();
};

class ExtensionPortAssignmentsPPage3 : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsPPage3();
};

class ExtensionPortAssignmentsQX1000DigitalPPage : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsQX1000DigitalPPage();
};

// Voice-mail ports 201 to 208: the QX1000 page and the QX2000 page.
class ExtensionPortAssignmentsPPage4 : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsPPage4();
};

class ExtensionPortAssignmentsPPage4a : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsPPage4a();
};

// Analog ports 17 to 24 of the QX1000: the main dialog builds it, no sheet shows it.
class ExtensionPortAssignmentsQX1000AnalogPPage : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExtensionPortAssignmentsQX1000AnalogPPage();
};

// Voice-mail ports 201 to 208 once more: nothing in the program builds it.
class ExstensionVoiceMailStationPortAssignments : public ExtensionPortAssignmentsPage {
  Q_OBJECT
 public:
  ExstensionVoiceMailStationPortAssignments();
};

}  // namespace qx::gui
