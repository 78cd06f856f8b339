// Lines 1 to 3: model number, model name and version, with the readers' checks on them.
#include <string>

#include "core/datafile/data_file_error.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

constexpr Field kModelNumber[] = {number(QX_INT(d.s.g_file_model_number), "model number", kAlways)};
constexpr Field kModelName[] = {text(QX_TEXT(d.s.g_system_model_name), "model name", kAlways, 50)};
constexpr Field kVersion[] = {text(QX_TEXT(d.s.g_file_version_text), "version", kAlways, 50)};
constexpr Block kModelNumberBlock{1, kModelNumber};
constexpr Block kModelNameBlock{1, kModelName};
constexpr Block kVersionBlock{1, kVersion};

bool checkModelNumber(Db& d, ReadContext& ctx) {
  if (ctx.mode != ReadMode::Open) return true;
  const int number = d.s.g_file_model_number;
  if (!ctx.connected) {
    // Offline the file decides the model. A new session takes anything but 1000 as a QX2000;
    // over an open session another number leaves the model as it was.
    if (ctx.newSession) {
      d.s.g_system_model = number == 1000 ? MODEL_QX1000 : MODEL_QX2000;
    } else if (number == 1000) {
      d.s.g_system_model = MODEL_QX1000;
    } else if (number == 2000) {
      d.s.g_system_model = MODEL_QX2000;
    }
    ctx.qx1000 = d.s.g_system_model == MODEL_QX1000;
    return true;
  }
  ctx.qx1000 = d.s.g_system_model == MODEL_QX1000;
  if (number == 1000 && d.s.g_system_model == MODEL_QX2000) {
    return ctx.fail(1, kOtherModel,
                    "The file you are opening is for a QX1000 and is not compatible with a QX2000 "
                    "system.  Please select another file to open.");
  }
  if (number == 2000 && d.s.g_system_model == MODEL_QX1000) {
    return ctx.fail(1, kOtherModel,
                    "The file you are opening is for a QX2000 and is not compatible with a QX1000 "
                    "system.  Please select another file to open.");
  }
  return true;
}

bool checkModelName(Db& d, ReadContext& ctx) {
  if (d.s.g_system_model_name == "QX2000") return true;
  return ctx.fail(2, kNotThisSystem,
                  "The data file you are loading is not for this system. You should have a "
                  "QX2000. Default data will be displayed.");
}

bool checkVersion(Db& d, ReadContext& ctx) {
  // Only the digit after "Version " counts: any version 3 file reads.
  const std::string& v = d.s.g_file_version_text;
  if (v.size() > 8 && v[8] == '3') return true;
  return ctx.fail(3, kNotThisVersion,
                  "The data file you are loading is not for this software version. You should "
                  "have version 3.00.00. Default data will be displayed.");
}

}  // namespace

void appendHeaderSteps(std::vector<Step>& steps) {
  steps.push_back(Step{&kModelNumberBlock, nullptr, checkModelNumber});
  steps.push_back(Step{&kModelNameBlock, nullptr, checkModelName});
  steps.push_back(Step{&kVersionBlock, nullptr, checkVersion});
}

}  // namespace qx::datafile
