#pragma once
// The one builder behind the fluent setters of the page tables (FieldRow, FieldForm): a copy of
// a row with some members set, so that a table row stays one constant expression.
//
//   constexpr FieldRow maxLength(int n) const { return withMembers(*this, &FieldRow::maxChars, n);
//   }

namespace qx::gui {

// `row` with each `member` given its `value`, in pairs: (&Row::a, 1, &Row::b, 2).
template <class Row, class Member, class Value, class... Rest>
constexpr Row withMembers(Row row, Member Row::*member, Value value, Rest... rest) {
  row.*member = value;
  if constexpr (sizeof...(Rest) > 0)
    return withMembers(row, rest...);
  else
    return row;
}

}  // namespace qx::gui
