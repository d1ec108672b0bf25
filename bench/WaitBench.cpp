// Measures the CPU time that waiting costs with a window open: a 5 s WaitSeconds.
// Usage: wait_bench   (any platform; QT_QPA_PLATFORM=offscreen works headless)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "game/school/Form3.h"
#include "game/start/ppm97.h"
#include "ui/Application.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  ui::Application application(argc, argv, "ぽてぺりあ", "poteperia");
  forms::Form3.Show();
  const double cpuBefore = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  start::WaitSeconds(5);
  const double elapsed = SecondsSince(start);
  std::printf("WaitSeconds(5): %.3f s elapsed, %.4f s of CPU\n", elapsed, CpuSeconds() - cpuBefore);
  return 0;
}
