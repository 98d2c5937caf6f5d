// pcbedit: the board editor.
#include "platform/machine.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  machine::Options options;
  // Rejected options end the program with status 2, before the machine is started.
  if (!machine::parse_options(argc, argv, &options)) return 2;
  machine::start(options);
  shell::main_entry();
}
