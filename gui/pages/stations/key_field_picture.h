#pragma once
// The drawn key field of a telephone: four rows of six cells, each cell with its key's label in
// the upper part and the key's button below, its number beside the button. Which cells are
// white, grey or left without a rectangle comes from a rule object, so that the Function Keys
// page shades by the station's telephone type and the DSS page by its own rule.
#include <QString>
#include <functional>

#include "gui/pages/common/key_picture.h"

namespace qx::gui {

enum class KeyCellFill { White, Grey, None };

// The fill of key `key` (1..24).
using KeyCellRule = std::function<KeyCellFill(int key)>;

// The shading of a station's function keys by its StationType: 22-button telephones (1, 2) show
// keys 1 to 12 white, 34-button ones (3, 4) all keys; the cordless telephone (9) keys 1 to 4,
// with no rectangle for keys 5 and 6; every other type all grey.
KeyCellFill stationKeyFill(int stationType, int key);
// The shading of a station's DSS keys: as stationKeyFill for the key telephones (1 to 4), every
// other type all grey.
KeyCellFill dssKeyFill(int stationType, int key);

// The push button of key 1..24 in the key field dialogs (0 for another key).
int stationKeyButtonId(int key);

class KeyFieldPicture : public KeyPicture {
  Q_OBJECT
 public:
  static constexpr int kKeys = 24;
  static constexpr int kColumns = 6;

  explicit KeyFieldPicture(QWidget* parent = nullptr);

  // The 24 buttons with the key field dialogs' ids, each calling `clicked` with its key.
  void addStationKeyButtons(const std::function<void(int)>& clicked);
  void setRule(KeyCellRule rule);
  KeyCellFill fill(int key) const;
  // "  1" to "  9", then "10" to "24".
  static QString keyNumberText(int key);

  QSize sizeHint() const override;

 protected:
  void keyButtonSet(int key, QPushButton* button) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect cellRect(int key) const;
  QRect labelRect(int key) const;
  QSize cellSize() const;
  void placeButtons();

  KeyCellRule m_rule;
};

}  // namespace qx::gui
