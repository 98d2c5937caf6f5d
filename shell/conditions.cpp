/*
 * Writes figures into fixed columns of the menu items' own text buffers and draws nothing itself.
 * The full refresh ends with the grid texts, which can also be rewritten alone when only the grid
 * has changed.
 */
#include "shell/conditions.h"

#include "board/board_operations.h"
#include "shell/cursor_view.h"
#include "shell/menu_tables_set.h"
#include "shell/menu_tables_view.h"
#include "shell/number_fields.h"
#include "shell/shell_state.h"

namespace shell {
namespace {

// These values index conditions_menu.items, so their order must follow the order of the menu's
// lines.
enum ConditionsLine : uint16_t {
  kEdgeLine = 1,
  kModuleLine,
  kTextLine,
  kTrackLine,
  kMacroLine,
  kSystemMemoryLine,
  kGridLine
};
constexpr int kFigureAt = 20;
// A 32-bit figure is shown as the five-digit field of value / 10 one place
// to the left, followed by its last digit.
constexpr int kLongFigureAt = 19;
constexpr int kGridLineMmAt = 7, kGridLineInchAt = 19;
constexpr int kGridTitleMmAt = 10, kGridTitleInchAt = 22;

char* line_text(ConditionsLine line) { return conditions_menu.items[line]->text; }

// 123,456 becomes 12345 in columns 19 to 23 and 6 in column 24, in line with the five-digit
// figures that start at column 20. value / 10 must fit 16 bits, so 655,359 is the largest figure
// shown correctly.
void format_long_figure(char* text, uint32_t value) {
  format_count_field(text, kLongFigureAt, uint16_t(value / 10));
  text[kLongFigureAt + 5] = char('0' + value % 10);
}

}  // namespace

void fill_conditions_lines() {
  const board::FreeSpace free = board::free_space();
  format_count_field(line_text(kEdgeLine), kFigureAt, free.edge);
  format_count_field(line_text(kModuleLine), kFigureAt, free.module);
  format_count_field(line_text(kTextLine), kFigureAt, free.text);
  format_long_figure(line_text(kTrackLine), free.track);
  format_count_field(line_text(kMacroLine), kFigureAt, free.macro);
  // The stored figure counts units of 16: 10,000 units are shown as 160000.
  format_long_figure(line_text(kSystemMemoryLine), 16u * shell_state().free_system_memory);
  update_grid_texts();
}

void update_grid_texts() {
  const uint16_t grid = cursor_view().grid;
  char* line = line_text(kGridLine);
  format_grid_mm_field(line, kGridLineMmAt, grid);
  format_inch_field(line, kGridLineInchAt, grid);
  char* title = grid_size_menu.items[0]->text;
  format_grid_mm_field(title, kGridTitleMmAt, grid);
  format_inch_field(title, kGridTitleInchAt, grid);
}

}  // namespace shell
