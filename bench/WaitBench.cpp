// Measures the CPU time that waiting costs with a window open: a 5 s WaitSeconds, or with
// "--spin" the floor it is compared with, the same 10 s wait written as a loop that only
// processes events. Prints "@ cpu_spin_pct" in the second form, for bench/run_all.sh.
// Usage: wait_bench [--spin]   (any platform; QT_QPA_PLATFORM=offscreen works headless)
#include <sys/resource.h>

#include <QCoreApplication>
#include <QString>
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
  const bool spin = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--spin");
  forms::Form3.Show();
  const double cpuBefore = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  if (spin) {
    while (SecondsSince(start) < 10) {
      QCoreApplication::processEvents();
    }
    std::printf("@ cpu_spin_pct %.4f\n", 100 * (CpuSeconds() - cpuBefore) / SecondsSince(start));
    return 0;
  }
  start::WaitSeconds(5);
  const double elapsed = SecondsSince(start);
  std::printf("WaitSeconds(5): %.3f s elapsed, %.4f s of CPU\n", elapsed, CpuSeconds() - cpuBefore);
  return 0;
}
