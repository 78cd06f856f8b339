/*
 * Holds the expected outcome of ending a session as plain data, and hands the rows of one command
 * to a QtTest data function. Each row joins the state before the command, the replies given on the
 * way and the result to check. Some rules hold across the table: a row without an edit asks
 * nothing, a Close row never ends the program, and an Exit row ends it unless the edit is still
 * shown. A new row should keep to them, for example Exit with the send question answered Cancel
 * gives Shown and false, while No gives GivenUp and true.
 */
#pragma once
// The rows of the end-of-session table (session_end_table.h): every command, line, answer and
// edit, with where the edit ends and whether the program ends.
#include "tests/gui/support/session_end_table.h"

namespace qx::test::session_end {

namespace rows {
using C = Command;
using L = Line;
using R = Reply;
using F = File;
using E = Ends;

// One row a line, each column under its heading.
// clang-format off
inline const Row kRows[] = {
  // name                                                  command    line             edit   send        save        Save As dialogs                      edit ends    program ends

  // Nothing typed: nothing is asked, the session ends, and so does the program on Exit.
  {"Close, well, no edit",                                 C::Close,  L::Well,         false, R::Never,   R::Never,   {},                                  E::None,     false},
  {"Exit, well, no edit",                                  C::Exit,   L::Well,         false, R::Never,   R::Never,   {},                                  E::None,     true},
  {"Close, silent, no edit",                               C::Close,  L::Silent,       false, R::Never,   R::Never,   {},                                  E::None,     false},
  {"Exit, silent, no edit",                                C::Exit,   L::Silent,       false, R::Never,   R::Never,   {},                                  E::None,     true},
  {"Close, pulled, no edit",                               C::Close,  L::PulledBefore, false, R::Never,   R::Never,   {},                                  E::None,     false},
  {"Exit, pulled, no edit",                                C::Exit,   L::PulledBefore, false, R::Never,   R::Never,   {},                                  E::None,     true},
  {"Close, restarted, no edit",                            C::Close,  L::Restarted,    false, R::Never,   R::Never,   {},                                  E::None,     false},
  {"Exit, restarted, no edit",                             C::Exit,   L::Restarted,    false, R::Never,   R::Never,   {},                                  E::None,     true},

  // A line that is well: the send question; the file beside a send that went is the installer's to skip.
  {"Close, well, Cancel",                                  C::Close,  L::Well,         true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Exit, well, Cancel",                                   C::Exit,   L::Well,         true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Close, well, No",                                      C::Close,  L::Well,         true,  R::No,      R::Never,   {},                                  E::GivenUp,  false},
  {"Exit, well, No",                                       C::Exit,   L::Well,         true,  R::No,      R::Never,   {},                                  E::GivenUp,  true},
  {"Close, well, Yes, file typed",                         C::Close,  L::Well,         true,  R::Yes,     R::Never,   {F::Typed},                          E::Both,     false},
  {"Exit, well, Yes, file typed",                          C::Exit,   L::Well,         true,  R::Yes,     R::Never,   {F::Typed},                          E::Both,     true},
  {"Close, well, Yes, Save As cancelled",                  C::Close,  L::Well,         true,  R::Yes,     R::Never,   {F::Cancelled},                      E::System,   false},
  {"Exit, well, Yes, Save As cancelled",                   C::Exit,   L::Well,         true,  R::Yes,     R::Never,   {F::Cancelled},                      E::System,   true},
  {"Close, well, Yes, Save As refused",                    C::Close,  L::Well,         true,  R::Yes,     R::Never,   {F::Refused},                        E::System,   false},
  {"Exit, well, Yes, Save As refused",                     C::Exit,   L::Well,         true,  R::Yes,     R::Never,   {F::Refused},                        E::System,   true},

  // A silent line: the send finds it so, and the file is offered after the send failed.
  {"Close, silent, Cancel",                                C::Close,  L::Silent,       true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Exit, silent, Cancel",                                 C::Exit,   L::Silent,       true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Close, silent, No",                                    C::Close,  L::Silent,       true,  R::No,      R::Never,   {},                                  E::GivenUp,  false},
  {"Exit, silent, No",                                     C::Exit,   L::Silent,       true,  R::No,      R::Never,   {},                                  E::GivenUp,  true},
  {"Close, silent, Yes, file typed",                       C::Close,  L::Silent,       true,  R::Yes,     R::Never,   {F::Typed},                          E::File,     false},
  {"Exit, silent, Yes, file typed",                        C::Exit,   L::Silent,       true,  R::Yes,     R::Never,   {F::Typed},                          E::File,     true},
  {"Close, silent, Yes, cancelled, then typed",            C::Close,  L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Typed},            E::File,     false},
  {"Exit, silent, Yes, cancelled, then typed",             C::Exit,   L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Typed},            E::File,     true},
  {"Close, silent, Yes, cancelled twice",                  C::Close,  L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Cancelled},        E::Shown,    false},
  {"Exit, silent, Yes, cancelled twice",                   C::Exit,   L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Cancelled},        E::Shown,    false},
  {"Close, silent, Yes, cancelled, then refused",          C::Close,  L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Refused},          E::Shown,    false},
  {"Exit, silent, Yes, cancelled, then refused",           C::Exit,   L::Silent,       true,  R::Yes,     R::Yes,     {F::Cancelled, F::Refused},          E::Shown,    false},
  {"Close, silent, Yes, cancelled, then No",               C::Close,  L::Silent,       true,  R::Yes,     R::No,      {F::Cancelled},                      E::GivenUp,  false},
  {"Exit, silent, Yes, cancelled, then No",                C::Exit,   L::Silent,       true,  R::Yes,     R::No,      {F::Cancelled},                      E::GivenUp,  true},
  {"Close, silent, Yes, cancelled, then Cancel",           C::Close,  L::Silent,       true,  R::Yes,     R::Cancel,  {F::Cancelled},                      E::Shown,    false},
  {"Exit, silent, Yes, cancelled, then Cancel",            C::Exit,   L::Silent,       true,  R::Yes,     R::Cancel,  {F::Cancelled},                      E::Shown,    false},

  // Pulled before the command: its notice comes first and ends the session as Close does, the file only; what it kept, the command offers the file again.
  {"Close, pulled, Cancel",                                C::Close,  L::PulledBefore, true,  R::Never,   R::Cancel,  {},                                  E::Shown,    false},
  {"Exit, pulled, Cancel",                                 C::Exit,   L::PulledBefore, true,  R::Never,   R::Cancel,  {},                                  E::Shown,    false},
  {"Close, pulled, No",                                    C::Close,  L::PulledBefore, true,  R::Never,   R::No,      {},                                  E::GivenUp,  false},
  {"Exit, pulled, No",                                     C::Exit,   L::PulledBefore, true,  R::Never,   R::No,      {},                                  E::GivenUp,  true},
  {"Close, pulled, file typed",                            C::Close,  L::PulledBefore, true,  R::Never,   R::Yes,     {F::Typed},                          E::File,     false},
  {"Exit, pulled, file typed",                             C::Exit,   L::PulledBefore, true,  R::Never,   R::Yes,     {F::Typed},                          E::File,     true},
  {"Close, pulled, Save As cancelled",                     C::Close,  L::PulledBefore, true,  R::Never,   R::Yes,     {F::Cancelled, F::Cancelled},        E::Shown,    false},
  {"Close, pulled, cancelled, then typed",                 C::Close,  L::PulledBefore, true,  R::Never,   R::Yes,     {F::Cancelled, F::Typed},            E::File,     false},
  {"Exit, pulled, Save As cancelled",                      C::Exit,   L::PulledBefore, true,  R::Never,   R::Yes,     {F::Cancelled, F::Cancelled},        E::Shown,    false},
  {"Exit, pulled, cancelled, then typed",                  C::Exit,   L::PulledBefore, true,  R::Never,   R::Yes,     {F::Cancelled, F::Typed},            E::File,     true},
  {"Close, pulled, Save As refused",                       C::Close,  L::PulledBefore, true,  R::Never,   R::Yes,     {F::Refused, F::Refused},            E::Shown,    false},
  {"Exit, pulled, Save As refused",                        C::Exit,   L::PulledBefore, true,  R::Never,   R::Yes,     {F::Refused, F::Refused},            E::Shown,    false},

  // Pulled while the send question is up: its Yes can only go to a file.
  {"Close, pulled at the question, Cancel",                C::Close,  L::PulledAsked,  true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Exit, pulled at the question, Cancel",                 C::Exit,   L::PulledAsked,  true,  R::Cancel,  R::Never,   {},                                  E::Shown,    false},
  {"Close, pulled at the question, No",                    C::Close,  L::PulledAsked,  true,  R::No,      R::Never,   {},                                  E::GivenUp,  false},
  {"Exit, pulled at the question, No",                     C::Exit,   L::PulledAsked,  true,  R::No,      R::Never,   {},                                  E::GivenUp,  true},
  {"Close, pulled at the question, Yes, file typed",       C::Close,  L::PulledAsked,  true,  R::Yes,     R::Yes,     {F::Typed},                          E::File,     false},
  {"Exit, pulled at the question, Yes, file typed",        C::Exit,   L::PulledAsked,  true,  R::Yes,     R::Yes,     {F::Typed},                          E::File,     true},
  {"Close, pulled at the question, Yes, Save As cancelled",C::Close,  L::PulledAsked,  true,  R::Yes,     R::Yes,     {F::Cancelled},                      E::Shown,    false},
  {"Exit, pulled at the question, Yes, Save As cancelled", C::Exit,   L::PulledAsked,  true,  R::Yes,     R::Yes,     {F::Cancelled},                      E::Shown,    false},
  {"Close, pulled at the question, Yes, then No",          C::Close,  L::PulledAsked,  true,  R::Yes,     R::No,      {},                                  E::GivenUp,  false},
  {"Exit, pulled at the question, Yes, then No",           C::Exit,   L::PulledAsked,  true,  R::Yes,     R::No,      {},                                  E::GivenUp,  true},

  // The system restarted: its own end offers the file, and so does the command after it.
  {"Close, restarted, file typed",                         C::Close,  L::Restarted,    true,  R::Never,   R::Yes,     {F::Typed},                          E::File,     false},
  {"Exit, restarted, file typed",                          C::Exit,   L::Restarted,    true,  R::Never,   R::Yes,     {F::Typed},                          E::File,     true},
  {"Close, restarted, No",                                 C::Close,  L::Restarted,    true,  R::Never,   R::No,      {},                                  E::GivenUp,  false},
  {"Exit, restarted, No",                                  C::Exit,   L::Restarted,    true,  R::Never,   R::No,      {},                                  E::GivenUp,  true},
  {"Close, restarted, Cancel",                             C::Close,  L::Restarted,    true,  R::Never,   R::Cancel,  {},                                  E::Shown,    false},
  {"Exit, restarted, Cancel",                              C::Exit,   L::Restarted,    true,  R::Never,   R::Cancel,  {},                                  E::Shown,    false},
  {"Close, restarted, cancelled twice",                    C::Close,  L::Restarted,    true,  R::Never,   R::Yes,     {F::Cancelled, F::Cancelled},        E::Shown,    false},
  {"Exit, restarted, refused, then cancelled",             C::Exit,   L::Restarted,    true,  R::Never,   R::Yes,     {F::Refused, F::Cancelled},          E::Shown,    false},
  {"Close, restarted, cancelled, then typed",              C::Close,  L::Restarted,    true,  R::Never,   R::Yes,     {F::Cancelled, F::Typed},            E::File,     false},
  {"Exit, restarted, cancelled, then typed",               C::Exit,   L::Restarted,    true,  R::Never,   R::Yes,     {F::Cancelled, F::Typed},            E::File,     true},
};
// clang-format on
}  // namespace rows

using rows::kRows;

// The rows of one command, as a QtTest data table.
inline void addRowsOf(Command command) {
  // The column is declared before the first newRow, as QtTest requires, and its type must match
  // the int streamed in below. Carrying an index and not the row itself means that Row and its
  // enums need no metatype registration; the test function fetches "row" and looks up kRows with
  // it. The index is a position in the whole table, not in the rows of this command, so it must
  // not be used to count the rows added.
  QTest::addColumn<int>("row");
  // The command field decides, not the position, because Close and Exit rows do not strictly
  // alternate. For Close the first indexes are 0, 2, 4 and 6, but further down 40 and 41 are both
  // Close rows and 42 and 43 both Exit rows. Indexes are worked out on each run, so rows can be
  // inserted or moved without changing anything here. The row's name becomes the data tag, which
  // QtTest prints on a failure and accepts on the command line to run that row alone, so names
  // should stay distinct. The cast keeps the comparison between signed values.
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    if (kRows[i].command == command) QTest::newRow(kRows[i].name) << i;
}

}  // namespace qx::test::session_end
