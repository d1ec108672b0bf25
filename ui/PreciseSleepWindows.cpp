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

}  // namespace

void SleepPrecisely(int milliseconds) {
  // The system timer ticks every 15.6 ms unless a program asks for more; a 10 ms sleep would
  // last 15.6 ms. The finer tick is asked for only while sleeping, as it costs power.
  timeBeginPeriod(1);
  Sleep(static_cast<DWORD>(milliseconds));
  timeEndPeriod(1);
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
  timeBeginPeriod(1);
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
  timeEndPeriod(1);
  CloseHandle(deadline);
}

}  // namespace ui
