#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>
#include <string_view>

#include "tests/support/SoundWatch.h"

namespace testing_support {

SoundWatch::SoundWatch() = default;
SoundWatch::~SoundWatch() = default;

std::vector<std::string> SoundWatch::Playing() const {
  // Found by class name: the tests do not link the sound library.
  std::vector<std::string> sources;
  for (QObject* child : QCoreApplication::instance()->findChildren<QObject*>()) {
    if (std::string_view(child->metaObject()->className()) == "QSoundEffect") {
      sources.push_back(
          QFileInfo(child->property("source").toUrl().toLocalFile()).fileName().toStdString());
    }
  }
  return sources;
}

}  // namespace testing_support
