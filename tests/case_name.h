#pragma once
// Names of the rows of parameterised tests, given to INSTANTIATE_TEST_SUITE_P
// so that a row keeps its name from run to run (and `ctest -R` finds it
// again): a row is named by its `name` member or by its PrintTo text, never
// by the bytes of its parameter.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace test_support {

// `text` as a test name: letters and digits kept, every other run of
// characters one "_" (none at either end), "_" for a text without any.
inline std::string case_name(std::string_view text) {
  std::string name;
  bool gap = false;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? std::string("_") : name;
}

// `text` as a test name that keeps every character apart: letters and
// digits kept, every other character spelled as a word ("sp" for a blank,
// "dot", "bslash", ...), the parts joined by "_"; "empty" for "". For rows
// that differ only in blanks or punctuation (file names, key names).
inline std::string spelled_name(std::string_view text) {
  static constexpr std::pair<char, const char*> kWords[] = {
      {' ', "sp"},    {'.', "dot"},   {'/', "slash"},  {'\\', "bslash"}, {':', "colon"},
      {'-', "minus"}, {'+', "plus"},  {'=', "eq"},     {'{', "lb"},      {'}', "rb"},
      {',', "comma"}, {';', "semi"},  {'\'', "quote"}, {'"', "dquote"},  {'*', "star"},
      {'?', "query"}, {'!', "excl"},  {'@', "at"},     {'#', "hash"},    {'$', "dollar"},
      {'%', "pct"},   {'^', "caret"}, {'&', "amp"},    {'(', "lp"},      {')', "rp"},
      {'[', "lsb"},   {']', "rsb"},   {'<', "lt"},     {'>', "gt"},      {'|', "bar"},
      {'~', "tilde"}, {'`', "grave"}, {'_', "us"}};
  std::string name;
  bool in_word = false;  // the last part is letters and digits
  for (char c : text) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (!name.empty() && !(alnum && in_word)) name += '_';
    if (alnum) {
      name += c;
    } else {
      const char* word = nullptr;
      for (const auto& [ch, w] : kWords) {
        if (ch == c) word = w;
      }
      if (word) {
        name += word;
      } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        name += 'x';
        name += kHex[static_cast<unsigned char>(c) >> 4];
        name += kHex[static_cast<unsigned char>(c) & 15];
      }
    }
    in_word = alnum;
  }
  return name.empty() ? std::string("empty") : name;
}

// A number for a case name: a minus sign, which names cannot hold, as "m".
inline std::string signed_text(int value) {
  std::string text = value < 0 ? "m" : "";
  text += std::to_string(value < 0 ? -value : value);
  return text;
}

// Names each row by its PrintTo text, which must tell the rows apart.
struct PrintedName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return case_name(::testing::PrintToString(row.param));
  }
};

// Names each row by its PrintTo text, every character kept apart.
struct SpelledName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return spelled_name(::testing::PrintToString(row.param));
  }
};

// Names each row by its `name` member.
struct NameMember {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& row) const {
    return case_name(row.param.name);
  }
};

}  // namespace test_support
