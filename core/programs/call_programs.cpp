#include "core/programs/call_programs.h"

namespace qx::programs {

const ProgramSpec* callProgramSpec(int program, int model) {
  using Lookup = const ProgramSpec* (*)(int, int);
  static constexpr Lookup kFamilies[] = {tollSpec,        trunkSpec,    speedDialSpec,
                                         accountCodeSpec, callerIdSpec, didSpec};
  for (Lookup family : kFamilies)
    if (const ProgramSpec* spec = family(program, model)) return spec;
  return nullptr;
}

}  // namespace qx::programs
