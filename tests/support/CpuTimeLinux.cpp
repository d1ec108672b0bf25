/*
 * Adds the user and system time of the whole process, joining getrusage's seconds and
 * microseconds.
 */
#include <sys/resource.h>

#include "tests/support/CpuTime.h"

namespace testing_support {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace testing_support
