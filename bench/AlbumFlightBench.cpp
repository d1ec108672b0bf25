// Flies a picture into each corner of the album window and reports how many paints each pass
// of a flight gets and how far apart they are; with "--heroines", then plays all four heroines'
// sequences and reports the peak resident memory.
// Usage: album_flight_bench GAME_FOLDER [--heroines] (on a display; see run_all.sh).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "album/Form1.h"
#include "ui/Application.h"
#include "ui/Events.h"
#include "ui/Process.h"
#include "ui/Sound.h"

namespace {

// The times at which the centre picture was painted, and its width at each.
class PaintTimes final : public QObject {
 public:
  explicit PaintTimes(album::Form1& form) : form_(form) {
    form.Image2.Widget()->installEventFilter(this);
    clock_.start();
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == form_.Image2.Widget() && event->type() == QEvent::Paint) {
      times.push_back(clock_.nsecsElapsed() / 1e6);
      widths.push_back(form_.Image2.Width());
    }
    return false;
  }
  std::vector<double> times;  // milliseconds
  std::vector<int> widths;

 private:
  album::Form1& form_;
  QElapsedTimer clock_;
};

}  // namespace

int main(int argc, char** argv) {
  ui::Application application(argc, argv, album::kAppTitle, "ppAlbum");
  if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "usage: album_flight_bench GAME_FOLDER\n");
    return 2;
  }
  ui::SetSoundModuleFolder(POTEPERIA_GAME_DIR);
  const bool heroines = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("--heroines");
  return application.Run([heroines] {
    album::Form1& form = *album::forms::Form1;
    form.Show();
    ui::WaitWhile([&] { return !form.Widget()->windowHandle()->isExposed(); });
    std::printf("platform %s, screen refresh %.1f Hz\n",
                qPrintable(QGuiApplication::platformName()),
                form.Widget()->windowHandle()->screen()->refreshRate());
    double worstPaintsPerPass = 1e9;
    const struct {
      const char* name;
      void (album::Form1::*fly)();
      int passes;
    } corners[] = {{"Hidariue", &album::Form1::Hidariue, 13},
                   {"Migiue", &album::Form1::Migiue, 19},
                   {"Hidarishita", &album::Form1::Hidarishita, 13},
                   {"Migishita", &album::Form1::Migishita, 19}};
    for (const auto& c : corners) {
      form.PictFile = "EVE00.BMP";
      form.LoadPict();
      ui::DoEvents();
      PaintTimes paints(form);
      (form.*c.fly)();
      std::vector<double> gaps;
      for (std::size_t i = 1; i < paints.times.size(); ++i) {
        gaps.push_back(paints.times[i] - paints.times[i - 1]);
      }
      std::sort(gaps.begin(), gaps.end());
      const std::size_t distinct =
          std::unique(paints.widths.begin(), paints.widths.end()) - paints.widths.begin();
      std::printf(
          "%-11s %2d passes: %2zu paints (%zu distinct), %.0f ms in all; between paints "
          "min %.1f, median %.1f, max %.1f ms\n",
          c.name, c.passes, paints.times.size(), distinct,
          paints.times.empty() ? 0.0 : paints.times.back() - paints.times.front(),
          gaps.empty() ? 0.0 : gaps.front(), gaps.empty() ? 0.0 : gaps[gaps.size() / 2],
          gaps.empty() ? 0.0 : gaps.back());
      worstPaintsPerPass = std::min(worstPaintsPerPass, static_cast<double>(distinct) / c.passes);
    }
    std::printf("@ flight_paints_per_pass_min %.4f\n", worstPaintsPerPass);
    // Each heroine's whole sequence, as the buttons start it; then the peak memory.
    if (heroines) {
      form.Nejino();
      form.Tako();
      form.Yukari();
      form.Nazo();
      std::ifstream status("/proc/self/status");
      std::string line;
      while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
          std::printf("@ peak_rss_album_mb %.4f\n", std::stod(line.substr(6)) / 1024);
        }
      }
    }
    std::fflush(stdout);
    ui::End(0);
  });
}
