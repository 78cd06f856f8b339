/*
 * Plays the user in tests: a test fills the scripted members, a command calls the overrides, and
 * the test then reads what they recorded. Both queues are consumed from the front, and an empty
 * one answers false, so an unscripted prompt counts as a refusal. Records pile up for the object's
 * lifetime and have no lock, so calls and reads must not overlap across threads.
 */
#pragma once
// The window's side of the connect and close commands, scripted: the passwords typed, the
// answers given to each question, and a record of everything shown.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/session/session_hooks.h"

namespace qx::test {

class ScriptedHooks : public qx::session::SessionHooks {
 public:
  std::deque<std::optional<std::string>> passwords;  // nullopt: Cancel
  std::deque<bool> answers;                          // Yes/No questions in order
  // Not consumed: each call gets the same number until a test changes it.
  std::optional<std::string> dial_number = "5551234";
  std::function<void()> on_start_session;

  std::vector<std::string> messages;   // OK boxes
  std::vector<std::string> questions;  // Yes/No boxes
  std::vector<std::string> titles;
  std::vector<std::pair<int, std::string>> panes;
  std::vector<bool> menu_states;
  std::string model, version;
  int online_notes = 0, remote_notes = 0, sessions_started = 0, threads_stopped = 0,
      start_states = 0, password_prompts = 0;
  std::vector<qx::session::PasswordPrompt> prompts_shown;

  bool askPassword(qx::session::PasswordPrompt& prompt) override {
    ++password_prompts;
    // Copied before the typed password is stored, so the record shows the prompt as it was
    // offered.
    prompts_shown.push_back(prompt);
    if (passwords.empty()) return false;
    const auto typed = passwords.front();
    passwords.pop_front();
    // A scripted Cancel uses up its entry but leaves the prompt untouched.
    if (!typed) return false;
    prompt.password = *typed;
    return true;
  }
  void showOnlineNote() override { ++online_notes; }
  void showRemoteNote() override { ++remote_notes; }
  std::optional<std::string> dialRemoteSystem() override { return dial_number; }
  void showMessage(const std::string& text) override { messages.push_back(text); }
  bool askYesNo(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void setTitle(const std::string& title) override { titles.push_back(title); }
  void setStatusPane(int pane, const std::string& text) override { panes.push_back({pane, text}); }
  void applyMenuState(bool online) override { menu_states.push_back(online); }
  void setIdentity(const std::string& m, const std::string& v) override {
    model = m;
    version = v;
  }
  void startSession() override {
    ++sessions_started;
    // Calling an empty std::function would throw.
    if (on_start_session) on_start_session();
  }
  void stopCommunicationThread() override { ++threads_stopped; }
  void returnToStartState() override { ++start_states; }

  std::string lastPane(int pane) const {
    // Searches newest first: after {3, A}, {0, B}, {3, C}, pane 3 gives C. A pane never set gives
    // an empty string.
    for (auto it = panes.rbegin(); it != panes.rend(); ++it)
      if (it->first == pane) return it->second;
    return {};
  }
};

}  // namespace qx::test
