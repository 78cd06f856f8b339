#pragma once
// What a user would find cut or squeezed in a window that is shown: a visible control smaller
// than its minimum size hint, or a text (label, button, check box, edit content, combo item)
// wider than the control that shows it; a window title that its title bar cannot hold.
#include <QString>
#include <QStringList>

class QWidget;

namespace qx::test {

// One line per fault below `root`, each starting with `owner` and naming the control by its
// resource number (or, for an unnumbered one, its text and the numbered control it lies in).
QStringList layoutFaults(const QWidget* root, const QString& owner);

// What a person finds wrong on a shown page (`page` is the page's window): a field (edit, list)
// wider than its longest allowed text needs plus a margin, or wider than any text a page holds;
// a label taller than its text, or a heading wrapped over several lines of a narrow column; an
// editable control whose screen-reader name is empty, a group box's title or shared with more
// than two others of the page; a control standing outside the box that holds it.
QStringList pageLookFaults(const QWidget* page, const QString& owner);

// The name a screen reader announces for the control.
QString accessibleName(const QWidget* control);

// The names that more than one visible editable control of the shown page is announced by, one
// line each: the name and the resource numbers of the controls.
QStringList sharedNames(const QWidget* page);

// Empty when the shown window's outer width holds its title in a bold title font beside an
// icon and three window buttons; otherwise why not.
QString titleFault(const QWidget* window, const QString& owner);

// Delivers the layout requests that are posted, and the ones they post in turn.
void settleLayouts();

}  // namespace qx::test
