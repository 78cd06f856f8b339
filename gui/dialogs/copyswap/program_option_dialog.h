#pragma once
// The option dialogs of the Copy, Swap and Default commands: which of an item's programs a
// command works on. One design for stations and trunks: a box per program, "&All" and "&None"
// that follow the boxes (None exactly when no box is ticked, All when every one is), opening
// with only None ticked; OK hands the choice to the dialog's globals, Cancel leaves them.
#include <span>
#include <vector>

#include "gui/framework/dialog.h"

namespace qx::gui {

struct ProgramOptionDef {
  struct Box {
    int program;  // its index of m_program
    int id;
    const char* text;
    int row;
    int column;
  };
  int templateId;
  const char* caption;
  std::span<const Box> boxes;  // one per program, in the order the focus moves
  int allId;
  int noneId;
  int allRow;  // All and None stand in this row, All in column 0 and None in column 1
  // A box of the template that carries no choice (shown nowhere); 0 for none.
  Box hidden;
  // OK: the choice into the globals.
  void (*store)(int all, int none, const std::vector<int>& programs);
};

// The box of `program`, its id taken from the dialog's ids by program.
constexpr ProgramOptionDef::Box optionBox(std::span<const int> ids, int program, const char* text,
                                          int row, int column) {
  return {program, ids[static_cast<std::size_t>(program)], text, row, column};
}

class ProgramOptionDialog : public Dialog {
  Q_OBJECT
 public:
  int m_all = 0;
  int m_none = 1;
  std::vector<int> m_program;

  bool OnInitDialog() override;
  void OnOK() override;

  void OnAll();
  void OnNone();
  void OnProgram(int program);

 protected:
  ProgramOptionDialog(const ProgramOptionDef& def, QWidget* parent);
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  const ProgramOptionDef& m_def;
};

}  // namespace qx::gui
