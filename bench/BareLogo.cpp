// The floor for the game's start-up: a bare toolkit program that shows one borderless black
// window of the logo's size with one picture in it, centred, and nothing else. Built a second
// time with the sound library linked and loaded at start, for information: the game loads it
// only with its first sound, once the logo is on screen.
// "--window": the same as an ordinary window without a frame, the kind of window the game's logo
// is, rather than a tool window. On Windows the toolkit asks Direct3D about the graphics adapter
// before it makes the first ordinary window, which a tool window skips.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool ordinary = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--window");
  QWidget window(nullptr, (ordinary ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint);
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
