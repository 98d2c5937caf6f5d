#pragma once
// The library module file commands of the "Quit Library" menu: Load, New,
// Update and Write of the library work buffer (library_work_buffer.h), in
// the MODULE directory. The remembered library name is name slot 1 of the
// file services; it is set only by a file that was accepted or written.
namespace library {

// The free disk space Update asks for at the least.
constexpr unsigned kUpdateSpaceBytes = 100;

// "Load Library Module? " and a name: the file is read whole into a scratch
// area and checked (board/library_image.h, sections within the work
// buffer's); only an accepted file reaches the work buffer and becomes the
// remembered name. A refused file shows "Not a Library File ... " and
// changes nothing. In the library workspace the view is then fitted to the
// module (library_fit_view: the extent of its points, which a file written
// here also stores) and redrawn. True when a module was loaded.
bool load_library_module();

// "Yes" at "New Library Item?": the work buffer emptied (empty_work_buffer)
// and, in the library workspace, redrawn.
void new_library_item();

// Update: the work buffer written to the remembered library name without
// asking; without one (" No Input File ") it goes on as Write. True when
// the file was written.
bool update_library_module();
// Write: "Save Library Module? ", a name, the overwrite question for an
// existing file. True when the file was written.
bool write_library_module();

}  // namespace library
