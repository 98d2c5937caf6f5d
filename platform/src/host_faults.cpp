// Planned failures of host calls, and the observer of the file services'
// host calls (see platform/host_faults.h).
#include "platform/host_faults.h"

#include <array>

#include "internal.h"

namespace host_faults {
namespace {

struct Plan {
  int countdown = 0;  // calls left until the failing one; 0 = no plan
  int host_errno = 0;
};

std::array<Plan, kCallKinds> g_plans;
Observer g_observer = nullptr;

}  // namespace

void fail(Call call, int nth, int host_errno) {
  g_plans[size_t(call)] = Plan{nth > 0 ? nth : 0, host_errno};
}

void watch(Observer observer) { g_observer = observer; }

void clear() {
  g_plans = {};
  g_observer = nullptr;
}

namespace detail {

int before(Call call) {
  if (g_observer) g_observer(call);
  Plan& plan = g_plans[size_t(call)];
  if (plan.countdown == 0 || --plan.countdown > 0) return 0;
  return plan.host_errno;
}

}  // namespace detail
}  // namespace host_faults
