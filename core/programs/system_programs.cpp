#include "core/programs/system_programs.h"

#include "core/programs/call_programs.h"
#include "core/programs/station_programs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {

const ProgramDef* systemProgramDef(int program, int model) {
  using Lookup = const ProgramDef* (*)(int, int);
  static constexpr Lookup kFamilies[] = {
      cosOptionsDef, systemOptionsDef, timerDef,       numberingDef,      codesMessagesDef, slotDef,
      ringSoundsDef, passwordsDef,     callProgramDef, stationProgramDef, voiceMailDef};
  for (Lookup family : kFamilies)
    if (const ProgramDef* def = family(program, model)) return def;
  return nullptr;
}

}  // namespace qx::programs
