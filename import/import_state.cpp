/*
 * Holds the single import state, built on first use and shared program-wide.
 */
#include "import/import_state.h"

namespace file_import {

ImportState& import_state() {
  static ImportState state;
  return state;
}

void reset_import_state() { import_state() = ImportState{}; }

}  // namespace file_import
