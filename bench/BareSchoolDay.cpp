// The floor for the school years: a bare Qt program that does what the game does each day, as
// plainly as the toolkit allows. Two windows of the calendar's and the message window's sizes;
// each day: process events, the next date, process events, a 10 ms sleep, the focus to the
// stop button, the year and the date in two labels, one of the 26 event pictures shown; the
// text in the game's font, IPA P Gothic 9 pt, the sleep the toolkit's plain one. Timed
// with the same code as the game's school years (bench/DayTimes.h); prints "@ bare_day_ms" and
// the other figures for bench/run_all.sh.
// Usage: bare_school_day GAME_FOLDER   (on a display; it reads EVE00.BMP to EVE25.BMP there)
#include <QApplication>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdio>

#include "BareSleep.h"
#include "DayTimes.h"

namespace {

constexpr int kDays = 1079;

// The calendar of the school years: 7 April of the first year to 21 March after the third,
// February always of 28 days, the year counted up on 21 March.
void NextDate(int& year, int& month, int& day) {
  ++day;
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 3 && day == 21) {
    ++year;
  } else if (day > kLengths[month - 1]) {
    day = 1;
    month = month == 12 ? 1 : month + 1;
  }
}

// The days, in a function of their own for a profiler to single out (callgrind
// --toggle-collect='*RunSchoolDays*'). Returns the last day as year, month and day.
QDate RunSchoolDays(const std::array<QPixmap, 26>& pictures, QLabel& picture, QLabel& year,
                    QLabel& date, QPushButton& stop, bench::DayTimes& times) {
  int y = 1, m = 4, d = 6;
  for (int pass = 0; pass < kDays; ++pass) {
    QCoreApplication::processEvents();
    NextDate(y, m, d);
    QCoreApplication::processEvents();
    times.BeforeSleep();
    bench::BareSleep(10);
    times.AfterSleep(10);
    stop.setFocus();
    year.setText(QStringLiteral("%1年目").arg(y));
    date.setText(QStringLiteral("%1月%2日").arg(m).arg(d));
    picture.setPixmap(pictures[static_cast<std::size_t>((y * 372 + m * 31 + d) % 26)]);
  }
  return QDate(y, m, d);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_FOLDER\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  // The game's windows and controls show their text in this font.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSizeF(9.0);
  QApplication::setFont(font);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  std::array<QPixmap, 26> pictures;
  for (int n = 0; n < 26; ++n) {
    pictures[n] = QPixmap(QStringLiteral("%1/EVE%2.BMP").arg(folder).arg(n, 2, 10, QChar('0')));
    if (pictures[n].isNull()) {
      std::fprintf(stderr, "cannot read EVE%02d.BMP in %s\n", n, argv[1]);
      return 1;
    }
  }

  QWidget calendar;
  calendar.setWindowTitle(QStringLiteral("Bare school day"));
  calendar.setFixedSize(300, 138);
  QLabel picture(&calendar);
  picture.setGeometry(8, 8, 160, 120);
  QLabel year(&calendar);
  year.setGeometry(176, 16, 57, 25);
  QLabel date(&calendar);
  date.setGeometry(192, 48, 65, 17);
  QPushButton phone(QStringLiteral("女子雄と電話"), &calendar);
  phone.setGeometry(184, 72, 97, 25);
  QPushButton stop(QStringLiteral("時間よ止まれ"), &calendar);
  stop.setGeometry(184, 104, 97, 25);

  QWidget message(nullptr, Qt::Tool);
  message.setWindowTitle(QStringLiteral("Bare message"));
  message.setFixedSize(559, 90);
  QPalette green = message.palette();
  green.setColor(QPalette::Window, QColor(0, 64, 0));
  message.setPalette(green);
  message.setAutoFillBackground(true);
  QPushButton next(QStringLiteral("次いってみよう"), &message);
  next.setGeometry(432, 56, 105, 25);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  calendar.move((screen.width() - 300) / 2, (screen.height() - 138) / 2);
  message.move((screen.width() - 559) / 2, calendar.frameGeometry().bottom() + 14);
  calendar.show();
  message.show();

  bench::DayTimes times;
  const QDate last = RunSchoolDays(pictures, picture, year, date, stop, times);
  if (last != QDate(4, 3, 21)) {
    std::fprintf(stderr, "the last day is %s, not year 4, 21 March\n",
                 qPrintable(last.toString(Qt::ISODate)));
    return 1;
  }
  times.Report("bare");
  return 0;
}
