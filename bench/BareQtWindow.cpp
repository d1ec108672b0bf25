// The floor for a program's start: a bare Qt program that shows one window of the album's size
// and waits; with "--buttons", the album's four buttons with their Japanese captions on it,
// which costs the loading of the fonts. Used by run_album.sh.
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(345, 301);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--buttons")) {
    const char* captions[] = {"螺子野　沙希", "湯出田　タ子", "板角　ゆかり", "謎野　恩菜"};
    const int lefts[] = {8, 88, 168, 256};
    for (int i = 0; i < 4; ++i) {
      auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
      button->setGeometry(lefts[i], 264, 81, 33);
    }
  }
  window.show();
  return QApplication::exec();
}
