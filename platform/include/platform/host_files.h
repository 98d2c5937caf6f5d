#pragma once
// Files of the host, by host path, for the programs that run without the
// machine (the fabrication export): a set of output files written whole or
// not at all, folders, and PNG images in memory from the screenshot encoder.
#include <cstdint>
#include <string>
#include <vector>

namespace host_files {

struct OutputFile {
  std::string path;  // the final host path
  std::vector<uint8_t> bytes;
};

// Writes the files as one set. Each is first written under a temporary name
// in its own folder and flushed to the disk; only when every one is written
// are they renamed into place (the host's atomic rename, over an older file
// of the name), and then the folders are flushed. A failure before the
// renames removes the temporary files and changes no file under a final
// name. False, with the reason (path and system message) in `error`.
bool write_file_set(const std::vector<OutputFile>& files, std::string* error);

// Makes the folder and any missing parents; true when it is a folder afterwards.
bool make_folder(const std::string& path, std::string* error);

// The bytes of a PNG file of an image of palette indices (`indices`: width
// x height, row by row; `palette`: 0xRRGGBB, 1..256 entries); empty for an
// image the encoder cannot hold.
std::vector<uint8_t> indexed_png(int width, int height, const uint8_t* indices,
                                 const std::vector<uint32_t>& palette);

}  // namespace host_files
