/*
 * Finds a program's declaration by asking the lookup of each program family in turn and returning
 * the first one found.
 */
#include "core/programs/system_programs.h"

#include "core/programs/call_programs.h"
#include "core/programs/station_programs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {

const ProgramSpec* systemProgramSpec(int program, int model) {
  using Lookup = const ProgramSpec* (*)(int, int);
  static constexpr Lookup kFamilies[] = {cosOptionsSpec,     systemOptionsSpec, timerSpec,
                                         numberingSpec,      codesMessagesSpec, slotSpec,
                                         ringSoundsSpec,     passwordsSpec,     callProgramSpec,
                                         stationProgramSpec, voiceMailSpec};
  // A family answers nullptr for a program it does not declare, so the order matters only if two
  // families declare the same number.
  for (Lookup family : kFamilies)
    if (const ProgramSpec* spec = family(program, model)) return spec;
  return nullptr;
}

}  // namespace qx::programs
