// Writes the six strategy files of the auto-router into <workspace>/STRATEGY:
// NOR (Normal), SUP (Flexible), EXT (Extensive), PWR (Power), 90DEG
// (90 Degree) and NOVIA (no Via). Each is the text format the router reads:
// "@" and an 8-character name, free comment text (lower case, so that no
// key letter appears in it), then for every layer L and every arrival row P
// the D entries of the move costs, the scalars, and "*".
//
// The cost model is the same for all six and differs only in its numbers.
// The toward bonus equals the cheapest move, so every move toward the
// target costs nothing and the search heads for it at once, in both axes
// and diagonally; moves beside or away from the target pay their cost and
// the away penalty, which is what makes a detour round an obstacle the
// cheapest one that exists. (With a dearer axis, a long link across it
// floods the heap's 1,999 places before it arrives; the model can still
// give even layers a preference for X and odd ones for Y.) Extensive, the
// second pass, makes every step pay: a link whose ends share no layer then
// finds its via wherever it lies, where a free plateau would fill the heap
// before the via is taken. A move costs its
// base cost plus an extra for turning 45 or 90 degrees; sharper turns are
// forbidden; a via costs its own
// price (one via move a layer, the heap holds fewer duplicates) and is
// never followed at once by another via; targets are entered
// orthogonally, joinable copper also through a via.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Design {
  const char* file;
  const char* name;  // 8 characters
  const char* comment;
  int preferred, cross, diagonal;  // base costs; diagonal 0 = no diagonal moves
  int turn45, turn90;
  int via;  // 0 = no vias
  int toward, away, damping, loose, target_mode;
};

constexpr Design kDesigns[] = {
    {"NOR", "Normal  ",
     "normal: the balanced default. the shortest track toward the target,\r\n"
     "diagonals where they save length, a right angle or a via only where an\r\n"
     "obstacle asks for one.\r\n",
     1, 1, 1, 0, 1, 4, 1, 1, 0, 5, 2},
    {"SUP", "Flexible",
     "flexible: free turns, so tracks wind round obstacles; vias a little\r\n"
     "cheaper than normal; more search before a link is given up.\r\n",
     1, 1, 1, 0, 0, 3, 1, 1, 0, 7, 2},
    {"EXT", "Extensiv",
     "extensive: tries hardest, for the second pass. every step pays, so the\r\n"
     "search spreads evenly and finds a change of layer anywhere on the way;\r\n"
     "the cheapest vias, the largest loose limit, and the tracks already on\r\n"
     "the target pad as extra targets.\r\n",
     2, 2, 2, 0, 1, 1, 1, 1, 0, 9, 3},
    {"PWR", "Power   ",
     "power: for supply nets (their wide tracks come from the net pattern\r\n"
     "records): long straight runs, dear turns and diagonals, vias avoided,\r\n"
     "a large search.\r\n",
     1, 1, 2, 1, 2, 9, 1, 2, 3, 9, 2},
    {"90DEG", "90Degree",
     "90 degree: orthogonal moves only, every corner a right angle.\r\n",
     1, 1, 0, 0, 1, 4, 1, 1, 3, 6, 2},
    {"NOVIA", "no Via  ",
     "no via: every track stays on the layer it starts on.\r\n",
     1, 1, 1, 0, 1, 0, 1, 1, 0, 8, 2},
};

char value_char(int v) { return char('0' + v); }

// The angle between two planar directions 1..8, in 45-degree steps (0..4).
int turn_steps(int from, int to) {
  int d = std::abs(from - to);
  return d > 4 ? 8 - d : d;
}

int base_cost(const Design& s, int layer, int d) {
  if (d % 2 == 0) return s.diagonal;
  const bool along_x = d == 3 || d == 7;
  const bool prefers_x = layer % 2 == 0;
  return along_x == prefers_x ? s.preferred : s.cross;
}

std::string entry(int to, int cost) {
  return std::string("D") + value_char(to) + "=" + value_char(cost) + " ";
}

std::string strategy_text(const Design& s) {
  std::string t = std::string("@") + s.name + "\r\n" + s.comment;
  for (int layer = 0; layer < 16; ++layer) {
    t += std::string("L") + value_char(layer) + "\r\n";
    for (int from = 1; from <= 8; ++from) {
      t += std::string("P") + value_char(from) + " ";
      for (int to = 1; to <= 8; ++to) {
        const int base = base_cost(s, layer, to);
        const int steps = turn_steps(from, to);
        if (base == 0 || steps > 2) continue;
        t += entry(to, base + (steps == 1 ? s.turn45 : steps == 2 ? s.turn90 : 0));
      }
      // One via move is enough to reach the other layer; the one that can
      // also join a via of the net: 9 going up from an even layer, 0 going
      // down from an odd one.
      if (s.via) t += entry(layer % 2 == 0 ? 9 : 0, s.via);
      t += "\r\n";
    }
    // After a via, and from a start cell: any planar move at its base cost.
    for (const char* row : {"P0 ", "P9 ", "P< "}) {
      t += row;
      for (int to = 1; to <= 8; ++to)
        if (base_cost(s, layer, to)) t += entry(to, base_cost(s, layer, to));
      t += "\r\n";
    }
    // Target entries: orthogonal, and through a via onto joinable copper.
    t += "P> D1=1 D3=1 D5=1 D7=1 ";
    if (s.via) t += "D0=1 D9=1 ";
    t += "\r\n";
  }
  t += std::string("GT=") + value_char(s.toward) + " GA=" + value_char(s.away) +
       " TR=" + value_char(s.damping) + " MX=" + value_char(s.loose) +
       " EQ=" + value_char(s.target_mode) + "\r\n*\r\n";
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_strategies <workspace>\n");
    return 2;
  }
  for (const Design& s : kDesigns) {
    const std::string text = strategy_text(s);
    if (text.size() >= 12000) {
      std::fprintf(stderr, "make_strategies: %s is %zu bytes, the reader takes less than 12000\n",
                   s.file, text.size());
      return 1;
    }
    const std::string path = std::string(argv[1]) + "/STRATEGY/" + s.file;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "make_strategies: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
