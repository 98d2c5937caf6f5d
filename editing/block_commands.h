#pragma once
// The block commands of the Block menu and of Delete > Block: the source
// window drawn with the cursor (edit mode 5), the destination dragged to its
// place (edit mode 6), and the class operations at Place. Auto Route > Block
// draws its route window with the same menus.
#include <cstdint>

namespace editing {

constexpr uint8_t kBlockWindowMode = 5;
constexpr uint8_t kBlockDragMode = 6;

// Installs the track and cancel steps of edit modes 5 and 6 and the block
// window's drawing in every board redraw.
void install_block_modes();

// Handlers of the block menus.
void block_move();
void block_copy();
void block_save();
void block_get();
void block_window_begin();
void block_window_end();
void block_move_class();
void block_copy_class();
void block_get_class();
void block_delete_class();
void block_place();
// Delete > Block (and Block in the Delete Select Item list).
void delete_block();

// Auto Route > Block: the route window is drawn with the Window and Begin
// menus; when it is complete `done` is called with the window in
// block_state().route.
using RouteWindowDone = void (*)();
void begin_route_window(RouteWindowDone done);

}  // namespace editing
