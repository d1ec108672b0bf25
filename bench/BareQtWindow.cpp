// The floor for a program's start: a bare Qt program that shows one empty window of the
// album's size and waits. Used by run_album.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(345, 301);
  window.show();
  return QApplication::exec();
}
