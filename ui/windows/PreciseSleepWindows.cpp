// Sleeping on Windows.
#include <windows.h>
// After windows.h, which it builds on.
#include <timeapi.h>

#include <vector>

#include "ui/PreciseSleep.h"

namespace ui {
namespace {

// The hidden windows through which COM hands calls from other threads and processes to this
// thread's single-threaded apartment, one per apartment; Windows and Wine name their class
// alike.
std::vector<HWND> ComWindowsOfThisThread() {
  std::vector<HWND> found;
  const DWORD thread = GetCurrentThreadId();
  HWND window = nullptr;
  while ((window = FindWindowExW(HWND_MESSAGE, window, L"OleMainThreadWndClass", nullptr)) !=
         nullptr) {
    if (GetWindowThreadProcessId(window, nullptr) == thread) {
      found.push_back(window);
    }
  }
  return found;
}

// Runs the calls that wait for this thread: sent messages (a screen reader's first question,
// WM_GETOBJECT, is one) and the messages posted to COM's windows. Other posted messages and
// input stay in the queue.
void AnswerWaitingCalls() {
  MSG message;
  // Peeking delivers the sent messages; PM_QS_SENDMESSAGE keeps it from returning anything else.
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  for (HWND com : ComWindowsOfThisThread()) {
    while (PeekMessageW(&message, com, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
  }
  // Marks what is left in the queue as seen, so that the wait wakes only for what comes next.
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD);
}

// The system timer ticks every 15.6 ms unless a program asks for more, and a 10 ms sleep then
// lasts 15.6 ms or more. A finer tick asked for just before a sleep only comes at the next
// tick, so the 1 ms tick is held from the first of a run of sleeps (the days of the calendar)
// until the run ends; it costs power, so it is given back as soon as the program waits for the
// player, and when the program ends.
class FineTick {
 public:
  ~FineTick() { Release(); }

  void Hold() {
    if (!held_) {
      held_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    }
  }

  void Release() {
    if (held_) {
      timeEndPeriod(1);
      held_ = false;
    }
  }

 private:
  bool held_ = false;
};

FineTick& Tick() {
  static FineTick tick;
  return tick;
}

}  // namespace

void SleepPrecisely(int milliseconds) {
  Tick().Hold();
  Sleep(static_cast<DWORD>(milliseconds));
}

void EndPreciseSleeps() {
  Tick().Release();
}

void SleepAnsweringScreenReader(int milliseconds) {
  // A screen reader's questions arrive as sent messages and as COM calls, which a plain Sleep
  // leaves waiting. The thread waits for the deadline or for such a message, answers it, and
  // waits again; keys and timers are not taken from the queue.
  HANDLE deadline = CreateWaitableTimerW(nullptr, TRUE, nullptr);
  if (deadline == nullptr) {
    SleepPrecisely(milliseconds);
    return;
  }
  Tick().Hold();
  LARGE_INTEGER due;
  due.QuadPart = -10000LL * milliseconds;  // relative, in units of 100 ns
  if (SetWaitableTimer(deadline, &due, 0, nullptr, nullptr, FALSE)) {
    AnswerWaitingCalls();
    for (;;) {
      const DWORD woken =
          MsgWaitForMultipleObjectsEx(1, &deadline, INFINITE, QS_SENDMESSAGE | QS_POSTMESSAGE, 0);
      if (woken != WAIT_OBJECT_0 + 1) {
        break;  // the deadline, or a failed wait, which must not spin
      }
      AnswerWaitingCalls();
    }
  } else {
    Sleep(static_cast<DWORD>(milliseconds));
  }
  CloseHandle(deadline);
}

}  // namespace ui
