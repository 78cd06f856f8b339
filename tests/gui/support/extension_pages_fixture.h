#pragma once
// Extension number pages in a sheet of their own, on a fresh database of one model, with the
// user's typing simulated by key events (so the pages see textEdited, as from a keyboard).
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "core/database/factory_defaults.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/extension/extension_number_page.h"
#include "tests/gui/support/app_globals.h"

namespace qx::test::extpages {

inline void freshDatabase(int model) {
  resetAppGlobals();
  g_ext_duplicates_found.fill(0);
  qx::core::applyFileNewDatabase(model, REGION_US);
  g_system_model = model;
}

// A sheet of the given pages inside a window; destroying it is leaving the group.
struct SheetHost {
  QWidget window;
  std::unique_ptr<qx::gui::PropertySheet> sheet;

  explicit SheetHost(std::initializer_list<qx::gui::PropertyPage*> pages) { open(pages); }
  void open(std::initializer_list<qx::gui::PropertyPage*> pages) {
    sheet = std::make_unique<qx::gui::PropertySheet>();
    for (auto* page : pages) sheet->AddPage(page);
    sheet->Create(&window);
  }
  void close() { sheet.reset(); }
};

inline QLineEdit* edit(const qx::gui::PropertyPage& page, int id) {
  return page.control<QLineEdit>(id);
}

// Replaces the edit's text as a user would: select all, then type (or delete).
inline void type(QLineEdit* e, const QString& text) {
  QVERIFY(e != nullptr);
  e->selectAll();
  if (text.isEmpty())
    QTest::keyClick(e, Qt::Key_Delete);
  else
    QTest::keyClicks(e, text);
  QCOMPARE(e->text(), text);
}

}  // namespace qx::test::extpages
