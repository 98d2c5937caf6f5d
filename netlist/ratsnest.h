#pragma once
// The ratsnest: one straight line per unrouted link, pad centre to pad
// centre, drawn by exclusive-or in the "Rats Nest" colour, so that drawing
// a line twice takes it away. A link's shown flag records that its line is
// meant to be on the screen; the board redraw draws those again.
#include <cstdint>

namespace netlist {

// The per-link step: nothing for a link that is routed, failed or outside
// the block window; otherwise the shown flag is set and the line drawn.
void draw_link(uint16_t link);
// Clears the shown flag and draws the line again, which removes it.
void erase_link(uint16_t link);
// Draws the link's line by exclusive-or and leaves its flags alone (the
// auto-router shows the link it works on with it and takes it away again).
void toggle_link_line(uint16_t link);
// Every unrouted link whose shown flag is set, in `colour` (the board
// redraw's hook; the line of a link routed since stays away).
void redraw_shown_links(uint8_t colour);

// The lines of every unrouted link with an end on a pad of `module`,
// drawn without touching the shown flags (the drag image).
void draw_module_links(uint16_t module);
// Clears the shown flag of every link that is not routed with an end on a
// pad of `module`, taking the shown lines off the screen, before the module
// moves away from them. True when some were shown.
bool hide_module_links(uint16_t module);
// Takes every shown line off the screen and clears every shown flag.
void hide_shown_links();

// True when pad reference `pad` is a pad of the module record at `module`.
bool module_has_pad(uint16_t module, uint16_t pad);

// The selections, each drawing with the per-link step:
// every link with an end on the pad;
void draw_pad_links(uint16_t pad);
// the links of the pad's net: from the first link touching the pad, back
// while the link before starts on the same net name, then forward over
// every link that starts on it;
void draw_net_links(uint16_t pad);
// every link with an end on a pad of the module, not routed and not failed;
void draw_links_of_module(uint16_t module);
// every link;
void draw_all_links();
// the next link in priority order: among the links that are not routed and
// not shown, the one with the smallest key (signed 16-bit; the later one
// on equal keys). False, with the error beep, when there is none.
bool draw_next_link();
// Clears every shown flag (the caller redraws the screen).
void hide_all_links();

// Fills the hooks of the display and of module placement: the shown links
// and the force vectors at every redraw, a module's links and force vector
// with its drag image, the shown lines cleared on entering Place, a moved
// module's lines taken along, and the compile after Clear Board.
void install_drawing_hooks();

}  // namespace netlist
