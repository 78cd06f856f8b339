#pragma once
// A page as a person sees it and a screen reader reads it. Once a page's controls are made and
// loaded, fitPageLayout sizes every field to what it holds (a list to its widest item, an edit
// to its longest allowed text), keeps every layout that nothing makes grow at its natural size
// in the top left of its room (labels beside their fields, rows together, the spare room out
// towards the page's edge), and lets a label that stands right before a field name that field.
//
// Names: a field is announced by its label (the label's buddy). A field in a grid is named by
// its row and column, "Class 3, DND Override". A drop-down list announces its current item as
// its name; a screen reader names the list by the label that labels it, so a list in a grid
// takes its name through its row's label, or through a label that is never shown.
#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QWidget;

namespace qx::gui {

// Sizes the fields, gives spare room to the edges and names the fields by the labels beside them.
void fitPageLayout(QWidget* window);

// `label` names `field` (it becomes the label's buddy).
void labelField(QLabel* label, QWidget* field);

// A field with several labels in one place, of which one is shown at a time, is named by the
// one shown.
void nameByShownLabel(QWidget* field, std::initializer_list<QLabel*> labels);

// A field whose caption is a read-only edit that changes with what it asks for is named by the
// caption (by `fallback` while the caption is empty).
void nameByCaption(QWidget* field, QLineEdit* caption, const QString& fallback);

// The field's name in a grid, "row, column". `rowLabel`, when it labels nothing yet, labels the
// field; a list takes the name through it.
void nameGridCell(QWidget* field, const QString& name, QLabel* rowLabel = nullptr);
// "row, column"
QString gridCellName(const QString& row, const QString& column);

}  // namespace qx::gui
