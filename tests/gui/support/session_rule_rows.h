#pragma once
// The rows of the session rule's table (session_rule_table.h): every command that can meet a
// session with an edit, each over the lines it can meet, each case once, naming the commands it
// holds for. Exit ends the program where a row leaves no session.
#include "tests/gui/support/session_rule_table.h"

namespace qx::test::session_rule {

namespace rows {
using L = Line;
using R = Reply;
using F = File;
using E = Ends;
using S = Shows;

constexpr Commands kEnds = Close | Break | Exit;
constexpr Commands kCloseExit = Close | Exit;
// The commands that need the system and have no offline form.
constexpr Commands kNeedTheSystem =
    ReceiveAll | Send | PcCard | InitSystem | ResetSystem | InitCidLog | ResetStationPort;

// One row a line, each column under its heading.
// clang-format off
inline const Row kRows[] = {
  // name                                            commands          line                 edit   send       file offers                      Save As dialogs                  edit ends   shows         told

  // ---- Close, Break and Exit ----
  // Nothing typed: nothing is asked, the session ends, and so does the program on Exit.
  {"well, no edit",                                  kEnds,            L::Well,             false, R::Never,  {},                              {},                              E::None,    S::NoSession},
  {"silent, no edit",                                kCloseExit,       L::Silent,           false, R::Never,  {},                              {},                              E::None,    S::NoSession},
  {"pulled, no edit",                                kCloseExit,       L::PulledBefore,     false, R::Never,  {},                              {},                              E::None,    S::NoSession},
  {"restarted, no edit",                             kCloseExit,       L::Restarted,        false, R::Never,  {},                              {},                              E::None,    S::NoSession},

  // A line that is well: the send question; the file beside a send that went is the installer's to skip.
  {"well, Cancel",                                   kEnds,            L::Well,             true,  R::Cancel, {},                              {},                              E::Shown,   S::Online},
  {"well, No",                                       kEnds,            L::Well,             true,  R::No,     {},                              {},                              E::GivenUp, S::NoSession},
  {"well, Yes, file typed",                          kEnds,            L::Well,             true,  R::Yes,    {},                              {F::Typed},                      E::Both,    S::NoSession},
  {"well, Yes, Save As cancelled",                   kCloseExit,       L::Well,             true,  R::Yes,    {},                              {F::Cancelled},                  E::System,  S::NoSession},
  {"well, Yes, Save As refused",                     kCloseExit,       L::Well,             true,  R::Yes,    {},                              {F::Refused},                    E::System,  S::NoSession},

  // A silent line: the send finds it so, the file is offered after the send failed, and a session kept goes on offline.
  {"silent, Cancel",                                 kCloseExit,       L::Silent,           true,  R::Cancel, {},                              {},                              E::Shown,   S::Online},
  {"silent, No",                                     kCloseExit,       L::Silent,           true,  R::No,     {},                              {},                              E::GivenUp, S::NoSession},
  {"silent, Yes, file typed",                        kCloseExit,       L::Silent,           true,  R::Yes,    {},                              {F::Typed},                      E::File,    S::NoSession},
  {"silent, Yes, cancelled, then typed",             kEnds,            L::Silent,           true,  R::Yes,    {R::Yes},                        {F::Cancelled, F::Typed},        E::File,    S::NoSession},
  {"silent, Yes, cancelled twice",                   kCloseExit,       L::Silent,           true,  R::Yes,    {R::Yes},                        {F::Cancelled, F::Cancelled},    E::Shown,   S::Offline},
  {"silent, Yes, cancelled, then refused",           kCloseExit,       L::Silent,           true,  R::Yes,    {R::Yes},                        {F::Cancelled, F::Refused},      E::Shown,   S::Offline},
  {"silent, Yes, cancelled, then No",                kCloseExit,       L::Silent,           true,  R::Yes,    {R::No},                         {F::Cancelled},                  E::GivenUp, S::NoSession},
  {"silent, Yes, cancelled, then Cancel",            kCloseExit,       L::Silent,           true,  R::Yes,    {R::Cancel},                     {F::Cancelled},                  E::Shown,   S::Offline},

  // Pulled before the command: its notice comes first and offers the file; a session it kept goes on offline, and the command offers the file again.
  {"pulled, Cancel",                                 kEnds,            L::PulledBefore,     true,  R::Never,  {R::Cancel, R::Cancel},          {},                              E::Shown,   S::Offline},
  {"pulled, No",                                     kCloseExit,       L::PulledBefore,     true,  R::Never,  {R::No},                         {},                              E::GivenUp, S::NoSession},
  {"pulled, file typed",                             kEnds,            L::PulledBefore,     true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"pulled, Save As cancelled",                      kCloseExit,       L::PulledBefore,     true,  R::Never,  {R::Yes, R::Yes},                {F::Cancelled, F::Cancelled},    E::Shown,   S::Offline},
  {"pulled, cancelled, then typed",                  kCloseExit,       L::PulledBefore,     true,  R::Never,  {R::Yes, R::Yes},                {F::Cancelled, F::Typed},        E::File,    S::NoSession},
  {"pulled, Save As refused",                        kCloseExit,       L::PulledBefore,     true,  R::Never,  {R::Yes, R::Yes},                {F::Refused, F::Refused},        E::Shown,   S::Offline},

  // Pulled while the send question is up: its Yes can only go to a file.
  {"pulled at the question, Cancel",                 kCloseExit,       L::PulledAsked,      true,  R::Cancel, {},                              {},                              E::Shown,   S::Offline},
  {"pulled at the question, No",                     kCloseExit,       L::PulledAsked,      true,  R::No,     {},                              {},                              E::GivenUp, S::NoSession},
  {"pulled at the question, Yes, file typed",        kEnds,            L::PulledAsked,      true,  R::Yes,    {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"pulled at the question, Yes, Save As cancelled", kCloseExit,       L::PulledAsked,      true,  R::Yes,    {R::Yes},                        {F::Cancelled},                  E::Shown,   S::Offline},
  {"pulled at the question, Yes, then No",           kCloseExit,       L::PulledAsked,      true,  R::Yes,    {R::No},                         {},                              E::GivenUp, S::NoSession},

  // The system restarted: its own end offers the file, and so does the command after it.
  {"restarted, file typed",                          kCloseExit,       L::Restarted,        true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"restarted, No",                                  kEnds,            L::Restarted,        true,  R::Never,  {R::No},                         {},                              E::GivenUp, S::NoSession},
  {"restarted, Cancel",                              kCloseExit,       L::Restarted,        true,  R::Never,  {R::Cancel, R::Cancel},          {},                              E::Shown,   S::Offline},
  {"restarted, cancelled twice",                     Close,            L::Restarted,        true,  R::Never,  {R::Yes, R::Yes},                {F::Cancelled, F::Cancelled},    E::Shown,   S::Offline},
  {"restarted, refused, then cancelled",             Exit,             L::Restarted,        true,  R::Never,  {R::Yes, R::Yes},                {F::Refused, F::Cancelled},      E::Shown,   S::Offline},
  {"restarted, cancelled, then typed",               kCloseExit,       L::Restarted,        true,  R::Never,  {R::Yes, R::Yes},                {F::Cancelled, F::Typed},        E::File,    S::NoSession},

  // A Send in hand: the command waits behind it (Close after its warning's Wait Until Done), and then stores and offers what was typed meanwhile.
  {"a Send in hand, Yes, file typed",                kCloseExit,       L::SendInHand,       true,  R::Yes,    {},                              {F::Typed},                      E::Both,    S::NoSession},
  {"a Send in hand, No",                             kCloseExit,       L::SendInHand,       true,  R::No,     {},                              {},                              E::GivenUp, S::NoSession},
  {"a Send in hand, Cancel",                         Close,            L::SendInHand,       true,  R::Cancel, {},                              {},                              E::Shown,   S::Online},
  // Pulled while the upload warning is up: nothing is left to wait for, and the Close goes on to the file.
  {"a Send in hand, pulled at the warning, typed",   Close,            L::SendInHandPulled, true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"a Send in hand, pulled at the warning, Cancel",  Close,            L::SendInHandPulled, true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline},

  // ---- File New: an online session stays as it is; one kept offline is offered the file as offline ----
  {"well",                                           New,              L::Well,             true,  R::Never,  {},                              {},                              E::Shown,   S::Online},
  {"pulled, kept, then Cancel",                      New,              L::PulledBefore,     true,  R::Never,  {R::Cancel, R::Cancel},          {},                              E::Shown,   S::Offline},
  {"pulled, kept, then file typed",                  New,              L::PulledBefore,     true,  R::Never,  {R::Cancel, R::Yes},             {F::Typed},                      E::File,    S::NoSession},
  // A No gives the changes up: the Close that follows asks nothing more.
  {"pulled, kept, then No",                          New,              L::PulledBefore,     true,  R::Never,  {R::Cancel, R::No},              {},                              E::GivenUp, S::NoSession},
  {"restarted, kept, then No",                       New,              L::Restarted,        true,  R::Never,  {R::Cancel, R::No},              {},                              E::GivenUp, S::NoSession},

  // ---- File Open: connected, it offers the file first as it does offline; kept offline, it is the offline Open ----
  {"well, Cancel",                                   Open,             L::Well,             true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Online},
  {"well, No",                                       Open,             L::Well,             true,  R::Never,  {R::No},                         {},                              E::GivenUp, S::Online},
  {"well, file typed",                               Open,             L::Well,             true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::Online},
  {"well, Save As cancelled",                        Open,             L::Well,             true,  R::Never,  {R::Yes},                        {F::Cancelled},                  E::Shown,   S::Online},
  {"pulled, kept, then Cancel",                      Open,             L::PulledBefore,     true,  R::Never,  {R::Cancel, R::Cancel},          {},                              E::Shown,   S::Offline},
  {"pulled, kept, then file typed",                  Open,             L::PulledBefore,     true,  R::Never,  {R::Cancel, R::Yes},             {F::Typed},                      E::File,    S::Offline},
  // A No gives the changes up, once: the file chosen opens over them.
  {"pulled, kept, then No",                          Open,             L::PulledBefore,     true,  R::Never,  {R::Cancel, R::No},              {},                              E::GivenUp, S::Offline},
  {"restarted, kept, then No",                       Open,             L::Restarted,        true,  R::Never,  {R::Cancel, R::No},              {},                              E::GivenUp, S::Offline},
  // The file offered, then the file's data opened: the lost line's end waits for the Open, then offers them for a file.
  {"pulled at its question, file typed, then kept",  Open,             L::PulledAsked,      true,  R::Never,  {R::Yes, R::Cancel},             {F::Typed},                      E::File,    S::Offline},
  {"a Send in hand, Cancel",                         Open,             L::SendInHand,       true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Online},

  // A system that refuses what is sent: the file beside the send keeps the edit; without it, the file is offered after the send.
  {"refused, Yes, file typed",                       kCloseExit,       L::Refused,          true,  R::Yes,    {},                              {F::Typed},                      E::File,    S::NoSession},
  {"refused, Yes, cancelled, then typed",            kCloseExit,       L::Refused,          true,  R::Yes,    {R::Yes},                        {F::Cancelled, F::Typed},        E::File,    S::NoSession},
  {"refused, Yes, cancelled, then No",               Close,            L::Refused,          true,  R::Yes,    {R::No},                         {F::Cancelled},                  E::GivenUp, S::NoSession},
  {"refused, Yes, cancelled, then Cancel",           kCloseExit,       L::Refused,          true,  R::Yes,    {R::Cancel},                     {F::Cancelled},                  E::Shown,   S::Online},
  {"one refused, Yes, cancelled, then typed",        Close,            L::RefusedOne,       true,  R::Yes,    {R::Yes},                        {F::Cancelled, F::Typed},        E::File,    S::NoSession},

  // ---- Receive All, Send, the PC card and the online utilities ----
  // Receive All takes every program: the system's data are shown once the edit is on the system, in a file, or given up.
  {"well, Yes",                                      ReceiveAll,       L::Well,             true,  R::Yes,    {},                              {},                              E::System,  S::Online},
  {"well, No",                                       ReceiveAll,       L::Well,             true,  R::No,     {},                              {},                              E::GivenUp, S::Online},
  {"well, Cancel",                                   ReceiveAll,       L::Well,             true,  R::Cancel, {},                              {},                              E::Shown,   S::Online},
  // A send the system refused, in whole or in part: what it did not take is offered for a file before the receive replaces it.
  {"refused, Yes, file typed",                       ReceiveAll,       L::Refused,          true,  R::Yes,    {R::Yes},                        {F::Typed},                      E::File,    S::Online},
  {"refused, Yes, No",                               ReceiveAll,       L::Refused,          true,  R::Yes,    {R::No},                         {},                              E::GivenUp, S::Online},
  {"refused, Yes, Cancel",                           ReceiveAll,       L::Refused,          true,  R::Yes,    {R::Cancel},                     {},                              E::Shown,   S::Online},
  {"refused, Yes, Save As cancelled",                ReceiveAll,       L::Refused,          true,  R::Yes,    {R::Yes},                        {F::Cancelled},                  E::Shown,   S::Online},
  {"one refused, Yes, file typed",                   ReceiveAll,       L::RefusedOne,       true,  R::Yes,    {R::Yes},                        {F::Typed},                      E::File,    S::Online},
  {"one refused, Yes, No",                           ReceiveAll,       L::RefusedOne,       true,  R::Yes,    {R::No},                         {},                              E::GivenUp, S::Online},
  {"one refused, Yes, Cancel",                       ReceiveAll,       L::RefusedOne,       true,  R::Yes,    {R::Cancel},                     {},                              E::Shown,   S::Online},
  // Send over a system that refuses it: the edit stays marked for the next Send.
  {"refused",                                        Send,             L::Refused,          true,  R::Never,  {},                              {},                              E::Shown,   S::Online},
  {"well",                                           Send,             L::Well,             true,  R::Never,  {},                              {},                              E::System,  S::Online},
  {"well, Yes",                                      PcCard,           L::Well,             true,  R::Yes,    {},                              {},                              E::System,  S::Online},
  {"well, No",                                       PcCard,           L::Well,             true,  R::No,     {},                              {},                              E::Shown,   S::Online},
  {"well, Cancel",                                   PcCard,           L::Well,             true,  R::Cancel, {},                              {},                              E::Shown,   S::Online},
  // A utility that cut no send short asks for none when it lets the line go: the edit stays marked for the next Send.
  {"well",                                           InitToll | InitCidLog | ResetStationPort,
                                                                       L::Well,             true,  R::Never,  {},                              {},                              E::Shown,   S::Online},
  // A system that has gone and a session kept: a command that needs the system says why it cannot run.
  {"pulled, kept",                                   kNeedTheSystem,   L::PulledBefore,     true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline,   true},
  {"restarted, kept",                                kNeedTheSystem,   L::Restarted,        true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline,   true},
  // Initialize Toll Restriction has an offline form: the database's tables are emptied.
  {"pulled, kept",                                   InitToll,         L::PulledBefore,     true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline},
  {"restarted, kept",                                InitToll,         L::Restarted,        true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline},
  // Pulled while the command's first box is up: it says why it cannot go on, and the lost line's end follows it.
  {"pulled at its question, Yes",                    ReceiveAll | PcCard, L::PulledAsked,   true,  R::Yes,    {R::Cancel},                     {},                              E::Shown,   S::Offline,   true},
  {"pulled at its question",                         InitSystem | ResetSystem | InitCidLog | ResetStationPort,
                                                                       L::PulledAsked,      true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline,   true},
  // A silent system found by the send: its notice's end offers the file.
  {"silent, Yes, kept",                              ReceiveAll,       L::Silent,           true,  R::Yes,    {R::Cancel},                     {},                              E::Shown,   S::Offline},
  {"silent, kept",                                   Send,             L::Silent,           true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline},
  {"silent, file typed",                             Send,             L::Silent,           true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  // A Send in hand: the command waits behind it, then sends what was typed meanwhile.
  {"a Send in hand, Yes",                            ReceiveAll | PcCard, L::SendInHand,    true,  R::Yes,    {},                              {},                              E::System,  S::Online},
  {"a Send in hand",                                 Send,             L::SendInHand,       true,  R::Never,  {},                              {},                              E::System,  S::Online},

  // ---- A restart that the command brings: the system can take nothing more, and the file is offered ----
  {"well, kept",                                     InitSystem | ResetSystem,
                                                                       L::Well,             true,  R::Never,  {R::Cancel},                     {},                              E::Shown,   S::Offline},
  {"well, file typed",                               InitSystem | ResetSystem,
                                                                       L::Well,             true,  R::Never,  {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"well, No",                                       InitSystem | ResetSystem,
                                                                       L::Well,             true,  R::Never,  {R::No},                         {},                              E::GivenUp, S::NoSession},
  // A card load: the system reloads the card's database and restarts.
  {"not sent, kept",                                 CardLoad,         L::Well,             true,  R::No,     {R::Cancel},                     {},                              E::Shown,   S::Offline},
  {"not sent, file typed",                           CardLoad,         L::Well,             true,  R::No,     {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"not sent, No",                                   CardLoad,         L::Well,             true,  R::No,     {R::No},                         {},                              E::GivenUp, S::NoSession},
  {"sent first",                                     CardLoad,         L::Well,             true,  R::Yes,    {},                              {},                              E::System,  S::NoSession},
  // The send before the card refused: the card goes on, and what the system did not take is offered for a file.
  {"refused, Yes",                                   PcCard,           L::Refused,          true,  R::Yes,    {},                              {},                              E::Shown,   S::Online},
  {"refused, sent first, file typed",                CardLoad,         L::Refused,          true,  R::Yes,    {R::Yes},                        {F::Typed},                      E::File,    S::NoSession},
  {"refused, sent first, kept",                      CardLoad,         L::Refused,          true,  R::Yes,    {R::Cancel},                     {},                              E::Shown,   S::Offline},
};
// clang-format on
}  // namespace rows

using rows::kRows;

// The rows of the commands in `commands`, as a QtTest data table, and its current row run.
inline void addRowsOf(Commands commands) { addRowsOf(kRows, commands); }
inline void runFetchedRow() {
  QFETCH(int, row);
  QFETCH(unsigned, command);
  runRow(kRows[row], static_cast<Command>(command));
}

}  // namespace qx::test::session_rule
