/*
 * Sums the kernel and user times of the current process, or gives 0.0 when Windows cannot report
 * them.
 */
#include <windows.h>

#include "tests/support/CpuTime.h"

namespace testing_support {
namespace {

double Seconds(const FILETIME& time) {
  // Joins the two 32-bit halves; 10,000,000 ticks make 1.0.
  ULARGE_INTEGER ticks;  // in units of 100 ns
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  return static_cast<double>(ticks.QuadPart) / 1e7;
}

}  // namespace

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
    return 0.0;
  }
  return Seconds(kernel) + Seconds(user);
}

}  // namespace testing_support
