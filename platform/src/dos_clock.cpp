// Date and time from the host's local clock.
#include <sys/time.h>

#include <ctime>

#include "platform/dos.h"

namespace dos {
namespace {
// Both the calendar fields and the microseconds come from one clock reading, so they describe the
// same instant.
struct tm local_now(long* microseconds) {
  struct timeval now {};
  ::gettimeofday(&now, nullptr);
  struct tm local {};
  const time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  if (microseconds) *microseconds = now.tv_usec;
  return local;
}
}  // namespace

Date get_date() {
  // tm_year counts from 1900 and tm_mon from 0, so 95 and 11 become 1995 and 12.
  const struct tm t = local_now(nullptr);
  return Date{uint16_t(t.tm_year + 1900), uint8_t(t.tm_mon + 1), uint8_t(t.tm_mday),
              uint8_t(t.tm_wday)};
}

Time get_time() {
  long us = 0;
  const struct tm t = local_now(&us);
  // Microseconds become hundredths, 0 to 99: 999999 / 10000 gives 99.
  return Time{uint8_t(t.tm_hour), uint8_t(t.tm_min), uint8_t(t.tm_sec), uint8_t(us / 10000)};
}

}  // namespace dos
