#pragma once
// A loadable program file (display driver, configuration overlay, plotter
// driver) is a shared object that exports one routine, its start routine.
// The overlay loader finds it by this name and makes it the far entry at
// offset 0 of the block the file was loaded into; `dos::current_code_segment()`
// then tells the routine which block it lives in.
#include <cstdint>

#define PCB_START_SYMBOL "pcb_start"
#define PCB_PROGRAM_START \
  extern "C" __attribute__((visibility("default"))) uint32_t pcb_start(const uint16_t* words, int count)
