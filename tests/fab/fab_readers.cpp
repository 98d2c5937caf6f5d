/*
 * Parses Gerber and Excellon text into plain structs that tests can compare with the board.
 * Problems in the text do not stop a test at once: they are collected as messages in the result's
 * errors list, so a clean read is one where that list is empty. read_gerber() cuts the text into
 * '%' blocks, handed command by command to extended(), and '*'-ended words that select apertures
 * or place objects. read_excellon() goes line by line from a header of tool definitions to a body
 * of hits. Both keep lengths as integers, so comparisons need no tolerance.
 */
#include "fab_readers.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace test_support {
namespace {

// A decimal number in millimetres as an integer count of 10^-places mm.
int64_t fixed_point(const std::string& text, int places) {
  // The sign is kept apart because "-0" converts to 0 and would lose it. With 4 places, "-0.5"
  // gives whole "0" and part "5000", hence -5000.
  const bool negative = !text.empty() && text[0] == '-';
  const size_t start = negative || (!text.empty() && text[0] == '+') ? 1 : 0;
  const size_t dot = text.find('.');
  const std::string whole =
      text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
  std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
  // Pads short fractions with zeros and cuts long ones off without rounding.
  part.resize(size_t(places), '0');
  int64_t v = std::atoll(whole.c_str());
  for (int i = 0; i < places; ++i) v *= 10;
  v += std::atoll(part.c_str());
  return negative ? -v : v;
}

// The value after `letter` in a word command, and whether it is there.
bool field(const std::string& word, char letter, int64_t* value) {
  // When the letter is absent, *value is left untouched; the caller relies on this for X and Y.
  const size_t at = word.find(letter);
  if (at == std::string::npos) return false;
  size_t end = at + 1;
  while (end < word.size() &&
         (std::isdigit(uint8_t(word[end])) || word[end] == '-' || word[end] == '+'))
    ++end;
  *value = std::atoll(word.substr(at + 1, end - at - 1).c_str());
  return true;
}

void extended(GerberFile* g, const std::string& command, std::string* pending_function) {
  auto error = [&](const std::string& e) { g->errors.push_back(e + ": %" + command + "%"); };
  if (command.rfind("TF.", 0) == 0) {
    // Only the first comma splits, so "TF.FileFunction,Copper,L1,Top" stores "Copper,L1,Top" under
    // "FileFunction".
    const size_t comma = command.find(',');
    g->file_attributes[command.substr(3, comma - 3)] =
        comma == std::string::npos ? "" : command.substr(comma + 1);
  } else if (command.rfind("TA.AperFunction,", 0) == 0) {
    *pending_function = command.substr(16);
  } else if (command == "TD") {
    pending_function->clear();
  } else if (command == "FSLAX46Y46") {
    g->format_4_6 = true;
  } else if (command == "MOMM") {
    g->metric = true;
  } else if (command == "LPD") {
  } else if (command.rfind("ADD", 0) == 0) {
    size_t i = 3;
    while (i < command.size() && std::isdigit(uint8_t(command[i]))) ++i;
    const int code = std::atoi(command.substr(3, i - 3).c_str());
    // Codes below 10 are kept for operations such as D01 and D03. The length test makes sure that
    // command[i + 1] exists before it is read.
    if (code < 10 || i + 2 > command.size() || command[i + 1] != ',') return error("bad aperture");
    if (g->apertures.count(code)) return error("aperture defined twice");
    GerberAperture a;
    a.shape = command[i];
    const std::string sizes = command.substr(i + 2);
    const size_t x = sizes.find('X');
    a.x_size = fixed_point(sizes.substr(0, x), 6);
    // A single size, as for a circle, counts for both axes. "ADD10C,0.254000" gives 254000 each
    // way, which is 10 mils at 25400 units per mil.
    a.y_size = x == std::string::npos ? a.x_size : fixed_point(sizes.substr(x + 1), 6);
    // The function is copied, not used up: it applies to each later aperture until TD or another
    // TA changes it.
    a.function = *pending_function;
    if (a.function.empty()) return error("aperture without a function");
    g->apertures[code] = a;
  } else {
    error("unknown extended command");
  }
}

}  // namespace

GerberFile read_gerber(const std::string& text) {
  GerberFile g;
  std::string pending_function;
  int current = 0;
  int64_t x = 0, y = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == ' ') {
      ++i;
      continue;
    }
    if (g.ended) {
      g.errors.push_back("data after M02");
      break;
    }
    if (c == '%') {
      const size_t end = text.find('%', i + 1);
      if (end == std::string::npos) {
        g.errors.push_back("unterminated extended command");
        break;
      }
      // One '%' block may hold several commands, each ended by '*'.
      std::stringstream block(text.substr(i + 1, end - i - 1));
      std::string command;
      while (std::getline(block, command, '*'))
        if (!command.empty() && command != "\n") extended(&g, command, &pending_function);
      i = end + 1;
      continue;
    }
    const size_t end = text.find('*', i);
    if (end == std::string::npos) {
      g.errors.push_back("word without '*'");
      break;
    }
    std::string word = text.substr(i, end - i);
    i = end + 1;
    if (word.rfind("G04", 0) == 0) continue;
    if (word == "M02") {
      g.ended = true;
      continue;
    }
    // Reset for each word, so an arc is noted only when G03 stands in the same word as its
    // operation.
    bool arc = false;
    while (word.size() >= 3 && word[0] == 'G') {
      const std::string code = word.substr(0, 3);
      if (code == "G03") {
        arc = true;
      } else if (code != "G01" && code != "G75") {
        g.errors.push_back("unknown G code " + code);
      }
      word = word.substr(3);
    }
    if (word.empty()) continue;
    int64_t d = 0;
    if (!field(word, 'D', &d)) {
      g.errors.push_back("word without D code: " + word);
      continue;
    }
    // An undefined aperture is reported but still selected, so reading goes on and can gather
    // further errors.
    if (d >= 10) {
      if (!g.apertures.count(int(d)))
        g.errors.push_back("aperture used before it is defined: D" + std::to_string(d));
      current = int(d);
      continue;
    }
    // A coordinate left out keeps its last value. The digits already count millionths of a
    // millimetre in format 4.6, so nothing is scaled here.
    field(word, 'X', &x);
    field(word, 'Y', &y);
    // Moves (D02) only update x and y; draws and flashes are stored, each with its end point.
    if (d == 1 || d == 3) {
      if (current == 0) g.errors.push_back("object without an aperture");
      g.objects.push_back({current, int(d), x, y, arc});
    } else if (d != 2) {
      g.errors.push_back("bad operation " + word);
    }
  }
  if (!g.ended) g.errors.push_back("no M02");
  if (!g.metric) g.errors.push_back("not metric");
  if (!g.format_4_6) g.errors.push_back("not format 4.6");
  return g;
}

DrillFile read_excellon(const std::string& text) {
  DrillFile d;
  std::stringstream lines(text);
  std::string line, pending_function;
  // Lines are matched whole, so a trailing carriage return would make "M48" unrecognised.
  bool header = false, body = false;
  int tool = -1;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (d.ended) {
      d.errors.push_back("data after M30");
      break;
    }
    if (line == "M48") {
      header = true;
      continue;
    }
    if (!header) {
      d.errors.push_back("no M48 first");
      break;
    }
    if (line.rfind("; #@! TF.FileFunction,", 0) == 0) {
      d.file_function = line.substr(22);
    } else if (line.rfind("; #@! TA.AperFunction,", 0) == 0) {
      pending_function = line.substr(22);
    } else if (line[0] == ';') {
    } else if (!body && line == "METRIC") {
      d.metric = true;
    } else if (!body && line == "FMAT,2") {
    } else if (!body && line[0] == 'T' && line.find('C') != std::string::npos) {
      const int t = std::atoi(line.c_str() + 1);
      // "T1C0.8128" makes tool 1 with diameter 8128, which is 32 mils at 254 units per mil.
      d.diameters[t] = fixed_point(line.substr(line.find('C') + 1), 4);
      d.functions[t] = pending_function;
      // Cleared after one tool, unlike in the Gerber reader, so a tool without its own attribute
      // line gets an empty function.
      pending_function.clear();
    } else if (line == "%") {
      body = true;
    } else if (body && (line == "G90" || line == "G05")) {
    } else if (body && line[0] == 'T') {
      tool = std::atoi(line.c_str() + 1);
      // T0 needs no definition, but hits that follow it are refused below, as are hits before any
      // tool is chosen.
      if (tool != 0 && !d.diameters.count(tool))
        d.errors.push_back("tool used before it is defined: " + line);
    } else if (body && line[0] == 'X') {
      const size_t y = line.find('Y');
      if (tool <= 0 || y == std::string::npos) {
        d.errors.push_back("bad hit: " + line);
        continue;
      }
      d.hits.push_back(
          {tool, fixed_point(line.substr(1, y - 1), 4), fixed_point(line.substr(y + 1), 4)});
    } else if (body && line == "M30") {
      d.ended = true;
    } else {
      d.errors.push_back("unknown line: " + line);
    }
  }
  if (!d.ended) d.errors.push_back("no M30");
  if (!d.metric) d.errors.push_back("not metric");
  return d;
}

}  // namespace test_support
