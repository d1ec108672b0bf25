/*
 * Moves time and answers message boxes for tests without a real clock or user. Sleeping and
 * waiting both go through Advance, so the two clocks stay in step.
 */
#include "tests/support/Fakes.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace testing_support {

void FakeClock::Advance(double seconds) {
  // Only the wall clock wraps at midnight: 86399.7 plus 1.3 reads 1.0, while the elapsed time
  // keeps growing.
  now_ = std::fmod(now_ + seconds, ui::kSecondsPerDay);
  elapsed_ += seconds;
}

void FakeClock::Sleep(int milliseconds) {
  Advance(milliseconds / 1000.0);
}

void FakeClock::AwaitEvents(double maxSeconds) {
  ++awaitCalls_;
  QCoreApplication::processEvents();
  // A deadline already past counts as zero, so time never runs backwards; an endless wait moves by
  // the idle step.
  const double step = std::isfinite(maxSeconds) ? std::max(maxSeconds, 0.0) : idleStep_;
  Advance(std::min(step, maxStep_));
  if (afterAwait) {
    afterAwait();
  }
}

ui::Answer FakeMessageBoxes::Show(const ui::MessageRequest& request) {
  shown.push_back(request);
  if (answers_.empty()) {
    return request.buttons == ui::MsgButtons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  }
  const ui::Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

ui::Answer PrintingMessageBoxes::Show(const ui::MessageRequest& request) {
  std::string text;
  for (char c : request.text) {
    // Keeps the text on one line.
    text += c == '\n' ? std::string("<LF>") : c == '\r' ? std::string("<CR>") : std::string(1, c);
  }
  std::fprintf(stderr, "[box %d %s|%s]\n", static_cast<int>(request.icon), request.title.c_str(),
               text.c_str());
  return request.buttons == ui::MsgButtons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}

}  // namespace testing_support
