// The floors for the programs' start-up and memory: a bare Qt program that shows one window
// and waits, and nothing else.
// - "--buttons": a window of the album's size with the album's four buttons and their Japanese
//   captions in the album's font, IPA P Gothic 9 pt (the album's start-up and memory floor).
// - "--text": Japanese text in the fonts the game's windows use (IPA P Gothic 9 pt for the
//   controls, IPA Gothic 9 pt for the message window, IPA P Mincho 14.25 pt bold for the logo,
//   IPA P Gothic 11.25 pt for the caption strip; the game's memory floor).
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace {

void AddButtons(QWidget& window) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSizeF(9.0);
  window.setFont(font);
  const char* captions[] = {"螺子野　沙希", "湯出田　タ子", "板角　ゆかり", "謎野　恩菜"};
  const int lefts[] = {8, 88, 168, 256};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
    button->setGeometry(lefts[i], 264, 81, 33);
  }
}

void AddText(QWidget& window) {
  const struct {
    const char* family;
    double points;
    bool bold;
    const char* text;
  } lines[] = {
      {"IPAPGothic", 9.0, false, "ぽてぺりあ　メイン画面　時間よ止まれ　女子雄と電話"},
      {"IPAGothic", 9.0, false, "勉強教えてね。宿題みせてね。"},
      {"IPAPMincho", 14.25, true, "2002"},
      {"IPAPGothic", 11.25, false, "さぁ！「あのフシ」でいっしょに歌おう！"},
  };
  int top = 8;
  for (const auto& line : lines) {
    QFont font{QString::fromLatin1(line.family)};
    font.setPointSizeF(line.points);
    font.setBold(line.bold);
    auto* label = new QLabel(QString::fromUtf8(line.text), &window);
    label->setFont(font);
    label->setGeometry(8, top, 329, 40);
    top += 48;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(345, 301);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (mode == QStringLiteral("--buttons")) {
    AddButtons(window);
  } else if (mode == QStringLiteral("--text")) {
    AddText(window);
  }
  window.show();
  return QApplication::exec();
}
