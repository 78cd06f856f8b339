#pragma once
// The pages of "Application Options", in tab order; the shell adds them at start.
namespace qx::gui {

void registerOptionsPages();

}  // namespace qx::gui
