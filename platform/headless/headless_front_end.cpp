/*
 * Supplies a front end whose every operation returns at once without effect, so waits cost no time
 * and nothing is displayed or sounded.
 */
#include "headless_front_end.h"

namespace machine {
namespace {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  void pump() override {}
  void present() override {}
  void wait(int) override {}
  void speaker(bool, uint16_t) override {}
  void delay_unit() override {}
  void warp_pointer(int, int) override {}
};

}  // namespace

std::unique_ptr<FrontEnd> make_headless_front_end() { return std::make_unique<HeadlessFrontEnd>(); }

}  // namespace machine
