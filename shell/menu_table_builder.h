#pragma once
// Building blocks for the static menu tables. Every table is built at compile
// time (the objects are constinit), so the menus are plain static data:
// - MenuItems lays out the item records by the table convention (title at
//   row 0, column 0; item k at row k, column 1; colour 7; highlight byte 0;
//   the text ended by "$");
// - item_keys builds a hot-key table from one key per item plus extra pairs;
// - make_menu fills a descriptor from the three tables;
// - MenuTableEntry lists a family's descriptors with the length of their
//   handler tables, so a check can walk every menu.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/menu.h"

namespace shell {

constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kEscKey = 27;

enum class ItemLayout {
  kList,  // items are padded with blanks to the widest item, so that the box,
          // which is as wide as item 1, frames them all
  kBar,   // texts as written; the bar shows each item up to its first blank
};

template <std::size_t N>
struct MenuItems {
  static_assert(N >= 2, "a menu has a title and at least one item");

  MessageRecord records[N];
  MessageRecord* pointers[N];  // what the descriptor points at

  // texts[0] is the title; texts[k] is item k.
  template <class... Texts>
  constexpr MenuItems(ItemLayout layout, const Texts&... texts) : records{}, pointers{} {
    const char* text[] = {texts...};
    std::size_t width = 0;
    for (std::size_t k = 1; k < N; ++k) {
      if (layout == ItemLayout::kList && length(text[k]) > width) width = length(text[k]);
    }
    for (std::size_t k = 0; k < N; ++k) {
      MessageRecord& r = records[k];
      r.row = static_cast<int8_t>(k);
      r.column = k == 0 ? 0 : 1;
      r.colour = 7;
      r.highlight = 0;
      std::size_t i = 0;
      for (; text[k][i] != '\0'; ++i) r.text[i] = text[k][i];
      for (; k != 0 && i < width; ++i) r.text[i] = ' ';
      if (i > 80) throw "item text longer than 80 characters";
      r.text[i] = '$';
      pointers[k] = &r;
    }
  }

  // The pointers point into this object, so it is never copied.
  MenuItems(const MenuItems&) = delete;
  MenuItems& operator=(const MenuItems&) = delete;

  constexpr uint16_t item_count() const { return static_cast<uint16_t>(N - 1); }

 private:
  static constexpr std::size_t length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
  }
};

template <class... Texts>
MenuItems(ItemLayout, const Texts&...) -> MenuItems<sizeof...(Texts)>;

// A list of the layer numbers "1".."16" under `title`; a handler may lower its
// item count to the board's number of layers before opening it.
constexpr MenuItems<17> layer_number_items(const char* title) {
  return MenuItems<17>(ItemLayout::kList, title, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                       "11", "12", "13", "14", "15", "16");
}

// Keys of the layer number lists: 1..9, then A..G for 10..16.
constexpr char kLayerNumberKeys[] = "123456789ABCDEFG";

template <std::size_t N>
struct HotKeyTable {
  HotKey keys[N];
};

namespace menu_table_detail {

constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Appends the pair, and for a letter the pair of its other case.
template <std::size_t N>
constexpr void add_key(HotKeyTable<N>& table, std::size_t& n, uint8_t character, uint8_t item) {
  table.keys[n++] = {character, item};
  if (is_letter(static_cast<char>(character)))
    table.keys[n++] = {static_cast<uint8_t>(character ^ 0x20), item};
}

template <std::size_t N>
constexpr void end_table(HotKeyTable<N>& table, std::size_t n) {
  for (; n < N; ++n) table.keys[n] = {kHotKeyEnd, 0};
}

}  // namespace menu_table_detail

// `keys` holds the key of item 1, item 2, ... in order; a blank gives an item
// no key. `extra` adds (character, item) pairs: second keys, hidden items, and
// Enter or Esc. A letter always stands for both of its cases. The table ends
// with kHotKeyEnd (unused slots after the end hold it too).
template <std::size_t L, std::size_t E>
consteval HotKeyTable<2 * (L - 1 + E) + 1> item_keys(const char (&keys)[L],
                                                     const HotKey (&extra)[E]) {
  HotKeyTable<2 * (L - 1 + E) + 1> table{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < L; ++i) {
    if (keys[i] != ' ') {
      menu_table_detail::add_key(table, n, static_cast<uint8_t>(keys[i]),
                                 static_cast<uint8_t>(i + 1));
    }
  }
  for (const HotKey& k : extra) menu_table_detail::add_key(table, n, k.character, k.item);
  menu_table_detail::end_table(table, n);
  return table;
}

template <std::size_t L>
consteval HotKeyTable<2 * (L - 1) + 1> item_keys(const char (&keys)[L]) {
  HotKeyTable<2 * (L - 1) + 1> table{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < L; ++i) {
    if (keys[i] != ' ') {
      menu_table_detail::add_key(table, n, static_cast<uint8_t>(keys[i]),
                                 static_cast<uint8_t>(i + 1));
    }
  }
  menu_table_detail::end_table(table, n);
  return table;
}

// A handler table of N entries in which every item runs `handler`; entry 0,
// the default action, stays empty.
template <std::size_t N>
consteval std::array<Handler, N> every_item(Handler handler) {
  std::array<Handler, N> table{};
  for (std::size_t i = 1; i < N; ++i) table[i] = handler;
  return table;
}

template <std::size_t N, std::size_t K>
constexpr MenuDescriptor make_menu(MenuType type, const MenuItems<N>& items,
                                   const HotKeyTable<K>& keys, const Handler* handlers) {
  return MenuDescriptor{type, items.item_count(), 1, items.pointers, keys.keys, handlers};
}

template <std::size_t N, std::size_t K, std::size_t H>
constexpr MenuDescriptor make_menu(MenuType type, const MenuItems<N>& items,
                                   const HotKeyTable<K>& keys,
                                   const std::array<Handler, H>& handlers) {
  return make_menu(type, items, keys, handlers.data());
}

// One menu of a family: its name for messages, the descriptor, and the length
// of its handler table (the highest item number that may be chosen, plus 1).
struct MenuTableEntry {
  const char* name;
  MenuDescriptor* menu;
  std::size_t handler_count;
};

}  // namespace shell
