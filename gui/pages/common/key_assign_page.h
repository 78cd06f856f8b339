#pragma once
// A key assignment page: the installer composes an entry and clicks the buttons of a drawn key
// field (key_picture.h); each click gives the clicked key what the entry makes of it and moves
// the entry on, so that consecutive keys take consecutive numbers with one click each. The
// Stations group's DSS Keys page and the DSS Console group's key pages are such pages.
//
// The keys are the page's first two rows, each repeated over the keys: the key's number (what
// the table keeps for it: an extension, a function code) and its label, as the tables hold them,
// with hidden edits for controls (makeKeyRowEdits). A click sets them as a user's edit does and
// the field table stores them; the picture shows the labels. The entry's number (the extension
// or value the next click gives) is m_entry, in edit `entryId`: shown at every fill, read at a
// click (a text that is no number is said, and the click goes on with the number as it was),
// kept as typed when the window goes.
//
// What a page says for itself:
//   - assignKey(key): what a click on `key` gives it, having read the entry (readEntry), said
//     what it must and moved the entry on; nothing while the page takes no clicks;
//   - refuseKeys(): at a store, before anything is written, the keys set that the tables cannot
//     take; each such key takes back what was loaded (restoreKey) and its message is returned,
//     in key order;
//   - showEntry / readEntry, for an entry of more than its number; pictureLabel, for a key the
//     picture shows otherwise than by its label row.
//
//   class StationDssKeys : public KeyAssignPage<StationPage> {
//    public:
//     StationDssKeys() : KeyAssignPage(IDC_ENTRY, IDC_ENTRY, 678, "DSS Keys", kKeyRows) {}
//    protected:
//     KeyTake assignKey(int key) override { readEntry(); ... return {true, number, label}; }
//     std::vector<QString> refuseKeys() override { ... }
//   };
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <vector>

#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/key_picture.h"

namespace qx::gui {

// What a click gives its key.
struct KeyTake {
  bool marks = false;             // the click counts (the page is marked and the key's flag raised)
  std::optional<QString> number;  // the key's number row; nothing: it stays
  std::optional<QString> label;
};

// `Page`: FieldPage or a page base over it (the station pages' StationPage).
template <class Page>
class KeyAssignPage : public Page {
 public:
  // `entryId`: the entry's number edit; `focusId`: the control a load gives the focus.
  template <class... PageArgs>
  explicit KeyAssignPage(int entryId, int focusId, PageArgs&&... page)
      : Page(std::forward<PageArgs>(page)...), m_entryId(entryId), m_focusId(focusId) {}

  int keyCount() const { return this->fields()[0].count; }
  // The controls of key 1..keyCount's rows.
  int numberId(int key) const { return this->fields()[0].controlId(key - 1); }
  int labelId(int key) const { return this->fields()[1].controlId(key - 1); }
  QString keyLabel(int key) const { return this->fieldText(labelId(key)); }

  // A click on key 1..keyCount's button.
  void OnKey(int key) {
    if (key < 1 || key > keyCount()) return;
    const KeyTake take = assignKey(key);
    if (!take.marks) return;
    // Marked first, so that the show below keeps every key the user set.
    this->markEdited(numberId(key));
    this->readPageControls();
    if (take.number) this->setFieldText(numberId(key), *take.number);
    if (take.label) this->setFieldText(labelId(key), *take.label);
    this->UpdateData(false);
    refreshPicture();
  }

 protected:
  virtual KeyTake assignKey(int key) = 0;
  virtual std::vector<QString> refuseKeys() = 0;

  virtual void showEntry() {
    if (auto* entry = this->template control<QLineEdit>(m_entryId))
      entry->setText(QString::number(m_entry));
  }
  virtual void readEntry() {
    auto* entry = this->template control<QLineEdit>(m_entryId);
    if (entry == nullptr) return;
    if (int value = 0; parseInteger(entry->text(), value))
      m_entry = value;
    else
      AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  }
  virtual QString pictureLabel(int key) const { return keyLabel(key); }

  // The picture the keys' buttons are on, centred below the frame's entry row; it goes with
  // the page's window.
  void showKeysOn(const KeyPageFrame& frame, KeyPicture* picture) {
    frame.body->addWidget(picture, 0, Qt::AlignHCenter);
    m_picture = picture;
  }
  KeyPicture* keyPicture() const { return m_picture; }

  // The rows' controls: the keys as the tables hold them, never shown.
  void makeKeyRowEdits(QWidget* window) {
    for (std::size_t row = 0; row < 2; ++row)
      for (int i = 0; i < this->fields()[row].count; ++i)
        makeControl<QLineEdit>(window, this->fields()[row].controlId(i))->hide();
  }
  // A refused key takes back its rows as loaded.
  void restoreKey(int key) {
    this->revertField(numberId(key));
    this->revertField(labelId(key));
  }
  // The messages of a store's refusals, then the keys as they are now (also when `keysMoved`:
  // the store changed rows without a message).
  void sayRefusals(const std::vector<QString>& messages, bool keysMoved = false) {
    for (const QString& text : messages) AfxMessageBox(text);
    if (messages.empty() && !keysMoved) return;
    if (this->hasWindow()) this->UpdateData(false);
    refreshPicture();
  }
  void refreshPicture() {
    if (m_picture == nullptr || !this->hasWindow()) return;
    for (int key = 1; key <= keyCount(); ++key) m_picture->setLabel(key, pictureLabel(key));
  }

  void DoDataExchange(DataExchange& dx) override {
    Page::DoDataExchange(dx);
    // The entry is no table's: a click reads it.
    if (!dx.m_bSaveAndValidate) showEntry();
  }
  void captureExtra() override {
    if (auto* entry = this->template control<QLineEdit>(m_entryId))
      parseInteger(entry->text(), m_entry);
  }
  void afterLoad() override {
    refreshPicture();
    if (QWidget* w = this->GetDlgItem(m_focusId); w != nullptr && w->isEnabled())
      w->setFocus(Qt::OtherFocusReason);
  }
  bool checkPage() override {
    sayRefusals(refuseKeys());
    return true;
  }

  // The number the next click gives.
  int m_entry = 0;

 private:
  int m_entryId;
  int m_focusId;
  QPointer<KeyPicture> m_picture;
};

}  // namespace qx::gui
