// The floor for the game's start-up: a bare toolkit program that shows one borderless black
// window of the logo's size with one picture in it, centred, and nothing else. Built a second
// time with the sound library linked and loaded at start, for information: the game loads it
// only with its first sound, once the logo is on screen.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("BareLogo"));
  window.setFixedSize(251, 92);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel picture(&window);
  picture.setPixmap(QPixmap(QStringLiteral(":/layout/Demoform/Image2.png")));
  picture.move(8, 53);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move((screen.width() - 251) / 2, (screen.height() - 92) / 2);
  window.show();
  return QApplication::exec();
}
