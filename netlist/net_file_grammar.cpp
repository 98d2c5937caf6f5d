/*
 * Reads a net file in one forward pass, with a single position shared by all methods. next_module
 * finds an entry and takes its stamp and texts, then next_pad is called until it returns false.
 * Running out of text or of a token sets ended_, which stops all further searching.
 */
#include "netlist/net_file_grammar.h"

#include <cstring>

namespace netlist {
namespace {

bool token_separator(uint8_t c) {
  return c == ' ' || c == ';' || c == ':' || c == '\r' || c == '\n';
}
bool word_end(uint8_t c) { return c == ' ' || c == '\r' || c == '\n' || c == 0; }
bool line_end(uint8_t c) { return c == '\r' || c == '\n'; }

}  // namespace

NetFileParser::NetFileParser(const uint8_t* text, uint16_t length) : text_(text), length_(length) {
  if (length_ <= 1) ended_ = true;
}

NetFileParser::Paren NetFileParser::find_paren(bool close_too) {
  while (!ended_ && pos_ < length_) {
    const uint8_t c = text_[pos_];
    if (c == '{') {
      // A comment runs to the first closing brace, so braces do not nest; one that is never closed
      // ends the reading.
      const void* close = std::memchr(text_ + pos_ + 1, '}', size_t(length_ - pos_ - 1));
      if (close == nullptr) break;
      pos_ = uint16_t(static_cast<const uint8_t*>(close) - text_ + 1);
      continue;
    }
    if (c == '(') return kOpen;
    if (c == ')' && close_too) return kClose;
    ++pos_;
  }
  ended_ = true;
  return kNone;
}

bool NetFileParser::token(uint16_t* start, uint16_t* length, uint8_t* separator) {
  // The separator itself must lie within the 80 characters, so the longest token has 79.
  for (uint16_t n = 0; n < kNetFileTokenLimit && uint32_t(pos_) + n < length_; ++n) {
    const uint8_t c = text_[pos_ + n];
    if (token_separator(c)) {
      *start = pos_;
      *length = n;
      *separator = c;
      pos_ = uint16_t(pos_ + n + 1);
      return true;
    }
  }
  ended_ = true;
  return false;
}

uint8_t NetFileParser::word(uint8_t* out, int width) {
  std::memset(out, ' ', size_t(width));
  uint8_t last = 0;
  // Stops on the ending character without consuming it, unlike token; n runs on past the width so
  // that a long word is skipped whole.
  for (int n = 0; pos_ < length_ && !word_end(text_[pos_]); ++pos_, ++n) {
    last = text_[pos_];
    if (n < width) out[n] = last;
  }
  return last;
}

bool NetFileParser::next_module(NetFileModule* module) {
  NetFilePad skipped;
  // Pads the caller left unread are passed first, or their "(" would be taken for the next module
  // entry.
  while (in_module_ && next_pad(&skipped)) {
  }
  if (find_paren(false) == kNone) return false;
  pos_ = uint16_t(pos_ + 2);  // the "(" and the character after it
  if (uint32_t(pos_) + 8 > length_) {
    ended_ = true;
    return false;
  }
  *module = NetFileModule{};
  module->stamp = text_ + pos_;
  pos_ = uint16_t(pos_ + 8 + 1);  // the stamp and its separator
  uint16_t start = 0, length = 0;
  uint8_t separator = 0;
  if (pos_ > length_) {
    ended_ = true;
    return false;
  }
  if (!token(&start, &length, &separator)) return false;
  module->name = text_ + start;
  module->name_length = length;
  if (!token(&start, &length, &separator)) return false;
  std::memset(module->first_text, ' ', sizeof module->first_text);
  for (uint16_t n = 0; n < length && n < 8 && text_[start + n] != 0; ++n)
    module->first_text[n] = text_[start + n];
  // After a line feed, word would take its text from the next line, so the second text is blanked
  // instead.
  if (line_end(separator))
    std::memset(module->second_text, ' ', sizeof module->second_text);
  else
    word(module->second_text, 8);
  in_module_ = true;
  return true;
}

bool NetFileParser::next_pad(NetFilePad* pad) {
  while (in_module_) {
    const Paren paren = find_paren(true);
    if (paren == kNone) {
      in_module_ = false;
      return false;
    }
    ++pos_;
    if (paren == kClose) {
      in_module_ = false;
      return false;
    }
    ++pos_;  // the character after "("
    if (pos_ < length_ && text_[pos_] == ')') {
      ++pos_;  // an empty pad entry
      continue;
    }
    uint16_t start = 0, length = 0;
    uint8_t separator = 0;
    if (!token(&start, &length, &separator)) {
      in_module_ = false;
      return false;
    }
    std::memset(pad->pad_name, ' ', sizeof pad->pad_name);
    std::memcpy(pad->pad_name, text_ + start, length < 4 ? length : 4);
    // For "( 1 CLK )" word returns K and the ")" is still to come; for "( 1 NET)" it has been
    // consumed with the name.
    if (word(pad->net_name, 8) != ')') {
      // The pad entry's own ")".
      while (!ended_ && pos_ < length_ && find_paren(true) != kNone && text_[pos_] != ')') ++pos_;
      // Left in place, this ")" would look like the end of the module entry to the next call.
      if (!ended_ && pos_ < length_) ++pos_;
    }
    return true;
  }
  return false;
}

}  // namespace netlist
