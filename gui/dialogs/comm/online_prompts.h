#pragma once
// The small prompts of the online session that the connection dialogs ask: the password, the
// name of a database saved to the PC card, and the system model. The program's own prompt
// dialogs stand behind this; tests answer it from a script.
#include <optional>
#include <string>

class QWidget;

namespace qx::gui {

class OnlinePrompts {
 public:
  virtual ~OnlinePrompts() = default;
  // "Password": what was typed, or nothing after Cancel.
  virtual std::optional<std::string> password(QWidget* parent) = 0;
  // "Database Name" (at most 15 characters), or nothing after Cancel.
  virtual std::optional<std::string> databaseName(QWidget* parent) = 0;
  // "System Selection": sets the model globals when a model is chosen.
  virtual void selectSystemType(QWidget* parent) = 0;
};

OnlinePrompts& onlinePrompts();
// Installs other prompts (nullptr: the program's own); returns the previous ones.
OnlinePrompts* setOnlinePrompts(OnlinePrompts* prompts);

inline constexpr int kDatabaseNameMaxChars = 15;

}  // namespace qx::gui
