#pragma once
// Other values in every field of every field-table page of a model, chosen from what the page's
// own rows say the field takes: at its edges (the longest text, the end of a range, the other
// choice of a list), or just beyond them (a text longer than the page lets one type, a number
// past its range, a choice no item shows), as files of other installations hold them, or a code
// the system sent that the cell keeps marked because its number is one of the field's values
// (core::heldCell). Every value stays one the data file reader takes.
#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/database/database.h"
#include "core/database/held_code.h"
#include "core/datafile/file_session.h"
#include "core/datafile/layout.h"
#include "gui/framework/page_registry.h"
#include "gui/pages/common/dial_code_table_page.h"
#include "gui/pages/common/field_page.h"
#include "gui/shell/workspace/group_table.h"

namespace qx::test {

enum class FieldValues { Edges, Beyond, Held };

namespace field_values {

using qx::core::SystemDatabase;
using qx::gui::FieldKind;
using qx::gui::FieldPage;
using qx::gui::FieldRow;
using qx::gui::PageItem;

inline int stationCount(int model) {
  return static_cast<int>(model == MODEL_QX2000 ? STATION_COUNT_QX2000 : STATION_COUNT_QX1000);
}
inline int trunkCount(int model) {
  return static_cast<int>(model == MODEL_QX2000 ? TRUNK_COUNT : TRUNK_COUNT_QX1000);
}

// A text of `n` characters that reads as a name: a blank, a Latin-1 letter and the number
// `tag`, never a blank at its end.
inline std::string nameText(int n, int tag) {
  std::string s =
      "Ab \xD1"
      "cdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop";
  const std::string tail = std::to_string(tag % 100);
  s = s.substr(0, static_cast<std::size_t>(std::max(0, n - static_cast<int>(tail.size())))) + tail;
  s.resize(static_cast<std::size_t>(std::max(0, n)), 'x');
  if (!s.empty() && s.back() == ' ') s.back() = 'x';
  return s;
}

// A text of `n` digits that begins as a four-digit extension.
inline std::string digitText(int n) {
  const std::string digits = "29017364582901736458290173645829017364582901736458";
  return digits.substr(0, static_cast<std::size_t>(std::clamp(n, 0, 50)));
}

inline bool numberLike(const std::string& s) {
  return s == "UND" || (!s.empty() && std::all_of(s.begin(), s.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; }));
}

// What the pages that show an integer cell let it hold, and what the file takes there.
struct IntNeeds {
  std::vector<std::set<int>> choices;  // each page's list of values
  std::vector<std::pair<int, int>> ranges;
  bool free = false;    // a number edit without a range
  bool listed = false;  // a list the page fills itself
  const qx::datafile::ValueCheck* file = nullptr;

  bool pagesTake(int v) const {
    for (const auto& c : choices)
      if (c.count(v) == 0) return false;
    for (const auto& [lo, hi] : ranges)
      if (v < lo || v > hi) return false;
    return true;
  }
  bool fileTakes(int v) const { return file == nullptr || file->accepts(v); }
};

struct TextNeeds {
  int maxChars = INT_MAX;  // the shortest limit of the pages that show it
  int lineChars = 9;       // what its line of the file holds
  std::vector<qx::gui::TextRule> rules;
  int tag = 0;
  bool pagesTake(const std::string& s) const {
    if (static_cast<int>(s.size()) > maxChars) return false;
    for (auto rule : rules)
      if (!rule(s)) return false;
    return true;
  }
};

inline std::optional<int> changedInt(int current, const IntNeeds& n, FieldValues values) {
  std::vector<int> candidates;
  if (values == FieldValues::Held) {
    const auto held = [](int v) { return qx::core::heldCell(v, true); };
    for (const auto& c : n.choices)
      if (!c.empty()) candidates.push_back(held(*c.rbegin()));
    for (const auto& [lo, hi] : n.ranges) candidates.push_back(held(lo));
    if (n.free || n.listed) candidates.push_back(held(std::max(current, 0)));
  } else if (values == FieldValues::Edges) {
    for (const auto& c : n.choices)
      for (auto it = c.rbegin(); it != c.rend(); ++it) candidates.push_back(*it);
    for (const auto& [lo, hi] : n.ranges) candidates.insert(candidates.end(), {hi, lo, hi - 1});
    if (n.free) candidates.push_back(current + 1);
    if (n.listed) candidates.insert(candidates.end(), {current - 1, current + 1});
  } else {
    for (const auto& c : n.choices)
      if (!c.empty()) candidates.insert(candidates.end(), {*c.rbegin() + 1, *c.begin() - 1});
    for (const auto& [lo, hi] : n.ranges) candidates.insert(candidates.end(), {hi + 1, lo - 1});
    if (n.free) candidates.push_back(current + 1000);
    if (n.listed) candidates.insert(candidates.end(), {99, current + 1, current - 1});
  }
  for (int v : candidates) {
    if (v == current || !n.fileTakes(v)) continue;
    if (values == FieldValues::Edges ? n.pagesTake(v) : !n.pagesTake(v) || n.listed) return v;
  }
  return std::nullopt;
}

inline std::optional<std::string> changedText(const std::string& current, const TextNeeds& n,
                                              FieldValues values) {
  if (values == FieldValues::Held) return std::nullopt;  // no text holds a code
  const int limit = n.maxChars == INT_MAX ? n.lineChars : std::min(n.maxChars, n.lineChars);
  // Beyond: longer than the page allows where the line has room, else the whole line.
  const int length = values == FieldValues::Edges || n.maxChars >= n.lineChars
                         ? limit
                         : std::min(n.lineChars, n.maxChars + 3);
  const bool number = numberLike(current);
  std::vector<std::string> candidates;
  if (number) candidates.push_back(digitText(length));
  candidates.push_back(nameText(length, n.tag));
  if (!number) candidates.push_back(digitText(length));
  for (int k = length - 1; k >= 1; --k) candidates.push_back(digitText(k));
  candidates.push_back("UND");
  for (const std::string& s : candidates) {
    if (s == current || static_cast<int>(s.size()) > n.lineChars) continue;
    if (values == FieldValues::Edges ? n.pagesTake(s) : !n.pagesTake(s)) return s;
  }
  return std::nullopt;
}

// The tables' cells a page shows: every station, trunk or level it can show, or its one item.
inline std::vector<int> itemsOf(const FieldPage& page, int model) {
  std::vector<int> items;
  const auto upTo = [&](int n) {
    for (int i = 0; i < n; ++i) items.push_back(i);
  };
  switch (page.itemKind()) {
    case PageItem::Station:
      upTo(stationCount(model));
      break;
    case PageItem::Trunk:
      upTo(trunkCount(model));
      break;
    case PageItem::TollLevel:
      upTo(static_cast<int>(TOLL_LEVEL_COUNT));
      break;
    case PageItem::SpeedDialStation:
      break;  // the personal bins are filled block by block
    case PageItem::None:
      items.push_back(page.itemToLoad());
      break;
  }
  return items;
}

// The pages the sheets of `model` and `region` hold.
inline std::set<std::string> pagesOf(int model, int region) {
  std::set<std::string> out;
  for (const qx::gui::SheetDef& sheet : qx::gui::sheetTable()) {
    if (!qx::gui::modelMatches(sheet.model, model)) continue;
    for (const qx::gui::PagePlacement* p :
         qx::gui::sheetPages(sheet, model, region == REGION_LATIN_AMERICA))
      out.insert(p->className());
  }
  return out;
}

// The reader's check of every checked number cell and the room of every text line.
struct FileLimits {
  std::map<const int*, const qx::datafile::ValueCheck*> checks;
  std::map<const std::string*, int> textChars;
};

inline FileLimits fileLimits(SystemDatabase& db) {
  FileLimits out;
  qx::datafile::FileSession s;
  qx::datafile::Db view{db, s};
  for (const qx::datafile::Step& step : qx::datafile::dataFileLayout()) {
    if (step.block == nullptr) continue;
    for (int rep = 0; rep < step.block->repeat; ++rep) {
      for (const qx::datafile::Field& f : step.block->fields) {
        for (int i = 0; i < f.count; ++i) {
          if (f.kind == qx::datafile::LineKind::Number && f.check != nullptr)
            out.checks[&f.number(view, rep, i, f.param)] = f.check;
          if (f.kind == qx::datafile::LineKind::Text)
            out.textChars[&f.text(view, rep, i, f.param)] = f.limit - 1;
        }
      }
    }
  }
  return out;
}

}  // namespace field_values

// Every field of the field-table pages the sheets of `model` and `region` hold gets another
// value (see above). The dial codes are left alone: they count against the system's capacity.
inline void changeFieldTables(qx::core::SystemDatabase& db, int model, int region,
                              const qx::gui::PageSet& pages, FieldValues values) {
  using namespace field_values;
  std::map<int*, IntNeeds> ints;
  std::map<std::string*, TextNeeds> texts;
  for (const std::string& name : pagesOf(model, region)) {
    const auto* page = dynamic_cast<const FieldPage*>(pages.find(name));
    if (page == nullptr) continue;
    const bool dialCodes = dynamic_cast<const qx::gui::DialCodeTablePage*>(page) != nullptr;
    for (int item : itemsOf(*page, model)) {
      for (const FieldRow& f : page->fields()) {
        if (f.displayOnly) continue;
        for (int i = 0; i < f.count; ++i) {
          const qx::programs::Cell cell{item, f.first + i, f.param};
          if (f.textCell != nullptr) {
            if (dialCodes) continue;
            TextNeeds& t = texts[&f.textCell(db, cell)];
            if (f.maxChars > 0) t.maxChars = std::min(t.maxChars, f.maxChars);
            if (f.validRule != nullptr) t.rules.push_back(f.validRule);
            t.tag = std::max(t.tag, item + cell.element);
            continue;
          }
          if (f.intCell == nullptr) continue;
          IntNeeds& n = ints[&f.intCell(db, cell)];
          std::set<int> choice(f.choiceValues.begin(), f.choiceValues.end());
          switch (f.kind) {
            case FieldKind::Check:
              n.choices.push_back({0, 1});
              break;
            case FieldKind::Radio:
              if (choice.empty())
                for (int b = 0; b < f.buttons; ++b) choice.insert(b);
              n.choices.push_back(choice);
              break;
            case FieldKind::Combo:
              if (choice.empty())
                for (int k = 0; k < static_cast<int>(f.itemTexts.size()); ++k) choice.insert(k);
              if (choice.empty())
                n.listed = true;
              else
                n.choices.push_back(choice);
              break;
            default:
              if (f.ranged)
                n.ranges.emplace_back(f.minValue, f.maxValue);
              else
                n.free = true;
              break;
          }
        }
      }
    }
  }
  const FileLimits limits = fileLimits(db);
  for (auto& [cell, needs] : ints) {
    if (const auto it = limits.checks.find(cell); it != limits.checks.end())
      needs.file = it->second;
    if (const auto v = changedInt(*cell, needs, values)) *cell = *v;
  }
  for (auto& [cell, needs] : texts) {
    if (const auto it = limits.textChars.find(cell); it != limits.textChars.end())
      needs.lineChars = it->second;
    if (const auto s = changedText(*cell, needs, values)) *cell = *s;
  }
}

}  // namespace qx::test
