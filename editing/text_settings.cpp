/*
 * Keeps one set of text settings for the whole program, together with the free text and the name
 * text picked last. A pick is a buffer offset that goes stale when records move, so it is stored
 * with the board's reordering count and reads as no pick once that count has changed. Setting or
 * reading a pick should therefore go through the functions here, not the fields.
 */
#include "editing/text_settings.h"

#include "board/board_buffers.h"
#include "config/configuration_area.h"

namespace editing {
namespace {

constexpr uint16_t kNoPick = 0xFFFF;

// Both picks share this one count, so they become stale together.
bool picks_current() {
  return text_settings().picked_records == board::board_state().records_reordered;
}

// A size of 0 in the configuration is no size: the smallest one is taken.
uint16_t configured_size(uint8_t value) { return value == 0 ? kTextSizeMin : value; }

}  // namespace

TextSettings& text_settings() {
  static TextSettings settings;
  return settings;
}

void load_text_settings(const uint8_t* area) {
  const config::ConfigurationArea c(const_cast<uint8_t*>(area));
  TextSettings& s = text_settings();
  // The reset also drops both picks; the two sizes are then filled from the configuration.
  s = TextSettings{};
  s.height = configured_size(c.byte(config::kDefaultTextHeight));
  s.width = configured_size(c.byte(config::kDefaultTextWidth));
}

// Height and width stay as they are; only orientation and type are taken over.
void take_text_settings(board::FreeText text) {
  TextSettings& s = text_settings();
  s.rotation = uint8_t(text.rotation() & 3);
  s.mirror = text.mirror();
  s.type = text.text_type();
}

uint16_t picked_text() { return picks_current() ? text_settings().picked_text : kNoPick; }
uint16_t picked_name_text() { return picks_current() ? text_settings().picked_name_text : kNoPick; }

void set_picked_text(uint16_t text) {
  TextSettings& s = text_settings();
  // The new count stored below would make a stale name pick look current again, so it is cleared
  // first.
  if (!picks_current()) s.picked_name_text = kNoPick;
  s.picked_text = text;
  s.picked_records = board::board_state().records_reordered;
}

void set_picked_name_text(uint16_t text) {
  TextSettings& s = text_settings();
  if (!picks_current()) s.picked_text = kNoPick;
  s.picked_name_text = text;
  s.picked_records = board::board_state().records_reordered;
}

}  // namespace editing
