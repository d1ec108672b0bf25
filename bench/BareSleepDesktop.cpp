// The bare Qt day's sleep on the desktop (Linux and Windows).
#include <QThread>

#include "BareSleep.h"

namespace bench {

void BareSleep(int milliseconds) {
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace bench
