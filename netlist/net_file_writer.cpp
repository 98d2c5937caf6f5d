/*
 * Builds the net file text from the board in memory, then writes it out. write_net_file asks for
 * the file name first, and only when the file is open does net_file_text walk the modules, with
 * module_entry adding one block of lines for each. Every line ends in CR LF, which the writing
 * loop relies on to find its pieces.
 */
#include "netlist/net_file_writer.h"

#include "board/board_walk.h"
#include "files/file_services.h"
#include "shell/message_record.h"
#include "shell/messages.h"

namespace netlist {
namespace {

shell::MessageRecord kWriteNetFilePrompt{0, 0, 7, 0, "Write Net File? $"};
constexpr uint32_t kNetFileSpaceBytes = 100;
constexpr const char* kLineEnd = "\r\n";

const char* const kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// `value` in `width` digits, leading zeros blanked (the last digit stays).
std::string blanked(unsigned value, int width) {
  std::string digits(size_t(width), ' ');
  // Fills from the right and stops after the digit that brings the value to 0: 6 in width 2 gives
  // " 6", and 0 gives " 0". Digits beyond the width are lost on the left.
  for (int i = width - 1; i >= 0; --i) {
    digits[size_t(i)] = char('0' + value % 10);
    value /= 10;
    if (value == 0) break;
  }
  return digits;
}

std::string two_digits(unsigned value) {
  return {char('0' + value / 10 % 10), char('0' + value % 10)};
}

// A fixed-width text up to its first space (or zero byte), at most `width`.
std::string up_to_space(const uint8_t* text, int width) {
  std::string out;
  for (int i = 0; i < width && text[i] != ' ' && text[i] != 0; ++i) out += char(text[i]);
  return out;
}

std::string module_entry(uint16_t module) {
  const board::ModuleHeader h = board::module_at(module);
  std::string line = " ( ";
  line.append(reinterpret_cast<const char*>(h.stamp()), board::kModuleStampChars);
  line += ' ';
  line += up_to_space(h.module_name(), board::kModuleNameChars);
  line += ' ';
  const uint16_t first = board::first_name_text(module);
  // A second text is looked for only after a first was found; a missing text still leaves its
  // separating space in the line.
  const uint16_t second =
      first == board::kNoRecord ? board::kNoRecord : board::next_name_text(module, first);
  if (first != board::kNoRecord)
    line += up_to_space(board::name_text_at(first).text(), board::kNameTextChars);
  line += " ";
  if (second != board::kNoRecord)
    line += up_to_space(board::name_text_at(second).text(), board::kNameTextChars);
  line += kLineEnd;
  for (uint16_t p = board::first_pad(module); p != board::kNoRecord;
       p = board::next_pad(module, p)) {
    const board::PadRecord pad = board::pad_at(p);
    if (!pad.on_net()) continue;
    // The pad name's first character always, then up to its first space.
    std::string name(1, char(pad.pad_name()[0]));
    // A name stored as " 5" keeps its leading blank this way; up_to_space from index 0 would
    // return nothing for it.
    name += up_to_space(pad.pad_name() + 1, board::kPadNameChars - 1);
    line += "  ( ";
    line += name;
    line += ' ';
    line += up_to_space(pad.net_name(), board::kNetNameChars);
    line += " )";
    line += kLineEnd;
  }
  line += "  )";
  line += kLineEnd;
  return line;
}

}  // namespace

std::string time_stamp_line(const dos::Date& date, const dos::Time& time) {
  const char* month = date.month >= 1 && date.month <= 12 ? kMonths[date.month - 1] : "???";
  std::string line = "({ Time Stamp - ";
  for (const std::string& piece :
       {blanked(date.day, 3), std::string("-"), std::string(month), std::string("-"),
        blanked(date.year, 4), std::string("    "), blanked(time.hour, 2), std::string(":"),
        two_digits(time.minute), std::string(":"), two_digits(time.second), std::string(" }"),
        std::string(kLineEnd)})
    line += piece;
  return line;
}

std::string net_file_text(const dos::Date& date, const dos::Time& time) {
  std::string text = time_stamp_line(date, time);
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
    text += module_entry(m);
  // Closes the parenthesis that the stamp line opened with "({".
  text += " )";
  text += kLineEnd;
  return text;
}

bool write_net_file() {
  const files::DirectoryScope nets(files::kNetDirectory);
  shell::print_message(kWriteNetFilePrompt);
  if (files::create_with_prompt(kNetFileSpaceBytes) != files::kSucceeded) return false;
  // The clock is read after the prompt has been answered, so the stamp does not include the wait
  // for the name.
  const std::string text = net_file_text(dos::get_date(), dos::get_time());
  // Written line by line, as each is assembled.
  bool written = true;
  for (size_t at = 0; at < text.size() && written;) {
    // Needs a text that ends in a line feed: without one, npos + 1 would be 0 and the loop would
    // start over from the beginning.
    const size_t end = text.find('\n', at) + 1;
    written = files::write(text.data() + at, uint16_t(end - at));
    at = end;
  }
  // The file is closed after a failed write too, and a failure of either makes the result false.
  const bool closed = files::close();
  return written && closed;
}

}  // namespace netlist
