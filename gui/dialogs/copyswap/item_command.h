#pragma once
// The three commands that move an item's programs (station_commands.h, trunk_commands.h).
namespace qx::gui {

enum class ItemCommand { Copy, Swap, Default };

}  // namespace qx::gui
