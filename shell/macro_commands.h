#pragma once
// The commands of the Macro menu and the macro file read at start-up.

namespace shell {

// "Capture Macro?": asks for an unbound extended key, confirmed with Enter,
// and starts recording its definition; leaves the Macro list.
void capture_macro();
// "Delete Macro?": asks for a key, confirmed with Enter, and removes its
// definition if it has one.
void delete_macro();
// Yes to "Erase All Macros?": the buffer becomes empty.
void erase_all_macros();
// The bound keys' names on the text screen, until a key is typed.
void list_macros();
// "Read Macro File? ": the named file replaces all definitions.
void read_macro_file();
// "Write Macro File? ": the definitions go to the named file.
void write_macro_file();
// Reads the configured start-up macro file, if one is named, as Read does
// but without a prompt (the caller sets the start-up quiet flag).
void read_startup_macro_file();

}  // namespace shell
