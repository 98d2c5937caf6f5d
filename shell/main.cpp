// pcbedit: the board editor.
#include "platform/dos.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
  machine::Options options;
  if (!machine::parse_options(argc, argv, &options)) return 2;
  machine::start(options);
  dos::exit(0);
}
