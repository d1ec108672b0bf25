// The floors for the programs' start-up and memory: a bare Qt program that shows one window
// and waits, and nothing else.
// - "--buttons": a window of the album's size with the album's four buttons and their Japanese
//   captions in the album's font, IPA P Gothic 9 pt (the album's start-up and memory floor).
// - "--text": Japanese text in the fonts the game's windows use (IPA P Gothic 9 pt for the
//   controls, IPA Gothic 9 pt for the message window, IPA P Mincho 14.25 pt bold for the logo,
//   IPA P Gothic 11.25 pt for the caption strip).
// - "--game WAV" (the build with Qt Multimedia, bare_game_window; the game's memory floor): the
//   same text, and what every whole game does besides and cannot do without: one message box
//   like the game's (an information box in Japanese, with Qt's Japanese translation, in the
//   game's standard font), shown and then closed, and the sound file WAV played once through
//   Qt Multimedia's sound effect, the class the game plays its sounds with.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#ifdef BARE_QT_WINDOW_SOUND
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSoundEffect>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#endif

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

#ifdef BARE_QT_WINDOW_SOUND
// One box in Japanese, closed once it has been on screen for a moment, as a player closes it.
void ShowBox(QWidget& window) {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("説明"),
                              QStringLiteral("チミは、今日、晴れて入学したっす。"), QMessageBox::Ok,
                              &window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  QTimer::singleShot(500, box, &QMessageBox::accept);
}

void PlayOnce(const QString& file) {
  auto* effect = new QSoundEffect(qApp);
  effect->setSource(QUrl::fromLocalFile(file));
  effect->play();
}
#endif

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
#ifdef BARE_QT_WINDOW_SOUND
  const bool game = mode == QStringLiteral("--game") && argc > 2;
  if (game) {
    QFont standard(QStringLiteral("IPAPGothic"));
    standard.setPointSizeF(9.0);
    QApplication::setFont(standard);
    AddText(window);
  }
#endif
  window.show();
#ifdef BARE_QT_WINDOW_SOUND
  if (game) {
    ShowBox(window);
    PlayOnce(QString::fromLocal8Bit(argv[2]));
  }
#endif
  return QApplication::exec();
}
