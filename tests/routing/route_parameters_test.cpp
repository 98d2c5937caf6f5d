// The route parameters: their limits when adjusted on the panel, and the
// defaults that setting one by hand gives.
#include <gtest/gtest.h>

#include <ostream>

#include "routing/parameter_panel.h"
#include "routing_fixture.h"

namespace {

struct LimitCase {
  const char* name;
  routing::RouteParameter which;
  uint16_t before, after;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
class ParameterLimits : public testing::TestWithParam<LimitCase> {};

// Catches a width let past the byte it is stored in, an isolation held at
// the width's limit, and a value not made its default.
TEST_P(ParameterLimits, DownRaisesUpToTheLimit) {
  const LimitCase& c = GetParam();
  routing_test::start("{DOWN}{DOWN}{DOWN}{ENTER}");
  routing::set_route_parameter(c.which, c.before);
  routing::change_route_parameter(c.which);
  EXPECT_EQ(routing::route_parameters().current[c.which], c.after);
  EXPECT_EQ(routing::route_parameters().defaults[c.which], c.after);
}
INSTANTIATE_TEST_SUITE_P(
    Limits, ParameterLimits,
    testing::Values(LimitCase{"track_width_held_at_255", routing::kTrackWidth, 254, 255},
                    LimitCase{"via_size_held_at_255", routing::kViaSize, 250, 253},
                    LimitCase{"isolation_reaches_2000", routing::kIsolationViaVia, 1999, 2000},
                    LimitCase{"isolation_past_255", routing::kIsolationLineLine, 254, 257}),
    [](const testing::TestParamInfo<LimitCase>& row) { return std::string(row.param.name); });

// Catches a width set by hand that leaves the other width's default
// behind, and a net pattern's values taken over as defaults.
TEST(RouteParameters, WidthsSetTheirDefaultsTogether) {
  routing::route_parameters() = routing::RouteParameters{};
  routing::route_parameters().current[routing::kViaSize] = 60;  // from a net pattern
  routing::set_route_parameter(routing::kTrackWidth, 20);
  EXPECT_EQ(routing::route_parameters().defaults[routing::kTrackWidth], 20);
  EXPECT_EQ(routing::route_parameters().defaults[routing::kViaSize], 60);
  const uint8_t record[26] = {'G', 'N', 'D', 0,  0,  0,  0,  0,  0, 0, 0, 0, 0,
                              0,   0,   0,   30, 70, 16, 17, 18, 1, 2, 0, 0, 0};
  routing::apply_connection_parameters(record);
  EXPECT_EQ(routing::current_track_width(), 30);
  EXPECT_EQ(routing::route_parameters().current[routing::kIsolationViaVia], 18);
  EXPECT_EQ(routing::route_parameters().defaults[routing::kTrackWidth], 20);
  routing::apply_connection_parameters(nullptr);
  EXPECT_EQ(routing::current_via_size(), 60);
}

}  // namespace
