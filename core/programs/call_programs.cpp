/*
 * Asks the program families in turn for a program's declaration; the first that knows the number
 * answers, and nullptr means that none does.
 */
#include "core/programs/call_programs.h"

namespace qx::programs {

const ProgramDef* callProgramDef(int program, int model) {
  using Lookup = const ProgramDef* (*)(int, int);
  static constexpr Lookup kFamilies[] = {tollDef,        trunkDef,    speedDialDef,
                                         accountCodeDef, callerIdDef, didDef};
  for (Lookup family : kFamilies)
    if (const ProgramDef* def = family(program, model)) return def;
  return nullptr;
}

}  // namespace qx::programs
