#pragma once
// A name as the program's texts quote it: between FIRST STRONG ISOLATE and POP DIRECTIONAL
// ISOLATE. For names that hold no isolates or line breaks of their own.
#include <QChar>
#include <QString>

namespace qx::test {

inline QString isolated(const QString& name) { return QChar(0x2068) + name + QChar(0x2069); }

}  // namespace qx::test
