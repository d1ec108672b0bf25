// The sleep of the school days while a screen reader follows the game, on Windows: a screen
// reader's questions come as sent window messages and as COM calls into the main thread's
// apartment, and must be answered while the game sleeps; keys and timers must wait.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ui/PreciseSleep.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kSleep = 1000;            // ms
constexpr int kQuestionAfter = 50;      // ms into the first sleep
constexpr UINT kAnswerTimeout = 10000;  // ms; a busy machine may be slow to answer
// A busy machine may start the asking thread late, or hold it for seconds: a sleep that
// answers is repeated until the question has been answered, for at most this long.
constexpr auto kAskedWithin = std::chrono::minutes(2);
constexpr UINT kQuestion = WM_APP + 1;
constexpr LRESULT kAnswer = 42;

const struct SleepCase {
  const char* name;
  void (*sleep)(int);
  bool answers;
} kSleeps[] = {
    {"SleepAnsweringScreenReader", ui::SleepAnsweringScreenReader, true},
    // The plain sleep, to show that the questions below wait for a sleep that does not answer.
    {"SleepPrecisely", ui::SleepPrecisely, false},
};

// A hidden window of the main thread that answers kQuestion and counts what reaches it.
class Window {
 public:
  Window() {
    static const ATOM kind = [] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = &Window::Procedure;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = L"PoteperiaSleepTest";
      return RegisterClassW(&window_class);
    }();
    handle = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(kind)), L"", 0, 0,
                             0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Window() { DestroyWindow(handle); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND handle;
  std::atomic<int> questions{0};
  int keys = 0;
  int timers = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
      switch (message) {
        case kQuestion:
          ++self->questions;
          return kAnswer;
        case WM_KEYDOWN:
          ++self->keys;
          return 0;
        case WM_TIMER:
          ++self->timers;
          return 0;
      }
    }
    return DefWindowProcW(window, message, w, l);
  }
};

// Starts `ask` on a thread of its own kQuestionAfter ms after the returned flag is set.
template <typename Ask>
std::thread AskDuringSleep(std::atomic<bool>& sleeping, Ask ask) {
  return std::thread([&sleeping, ask] {
    while (!sleeping) {
      Sleep(1);
    }
    Sleep(kQuestionAfter);
    ask();
  });
}

// Sleeps with `sleep` again and again until `done` (or kAskedWithin has passed, which fails
// the test), after setting `sleeping` so that the asking thread starts. Returns the time slept
// and, through `shortest`, the shortest single sleep, which answering must not cut short.
double SleepUntilAsked(void (*sleep)(int), std::atomic<bool>& sleeping,
                       const std::atomic<bool>& done, long long* shortest = nullptr) {
  const Clock::time_point began = Clock::now();
  long long least = kSleep;
  sleeping = true;
  do {
    const Clock::time_point start = Clock::now();
    sleep(kSleep);
    least = std::min<long long>(
        least, std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
  } while (!done && Clock::now() - began < kAskedWithin);
  EXPECT_TRUE(done) << "the asking thread had not finished after two minutes of sleeps";
  if (shortest != nullptr) {
    *shortest = least;
  }
  return std::chrono::duration<double>(Clock::now() - began).count();
}

// Lets the main thread answer whatever still waits, until `done`.
void AnswerUntil(const std::atomic<bool>& done) {
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

double ThreadCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  const auto seconds = [](const FILETIME& time) {
    return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime) /
           1e7;
  };
  return seconds(kernel) + seconds(user);
}

TEST(SleepAnsweringScreenReader, AnswersAMessageSentFromAnotherThreadWhileItSleeps) {
  for (const SleepCase& c : kSleeps) {
    SCOPED_TRACE(c.name);
    Window window;
    std::atomic<bool> sleeping{false}, done{false};
    bool answered = false;
    DWORD_PTR answer = 0;
    std::thread asker = AskDuringSleep(sleeping, [&] {
      answered = SendMessageTimeoutW(window.handle, kQuestion, 0, 0, SMTO_NORMAL, kAnswerTimeout,
                                     &answer) != 0;
      done = true;
    });
    // The plain sleep is also repeated: the question, sent while it sleeps, waits out its
    // timeout unanswered, since nothing between the sleeps takes messages.
    long long shortest = 0;
    SleepUntilAsked(c.sleep, sleeping, done, &shortest);
    AnswerUntil(done);
    asker.join();
    EXPECT_EQ(answered, c.answers);
    if (c.answers) {
      EXPECT_EQ(answer, static_cast<DWORD_PTR>(kAnswer));
    }
    // Answering does not cut the sleep short.
    EXPECT_GE(shortest, kSleep - 1);
  }
}

// A minimal COM object whose one method notes the thread and the time it ran at.
class Reader final : public IDispatch {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the test's stack; the count only tells whether COM let go of it.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    ranOn = GetCurrentThreadId();
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  std::atomic<ULONG> references{0};
  std::atomic<DWORD> ranOn{0};
};

// The classes of this thread's message-only windows, for a failure's message.
std::string MessageOnlyWindowClasses() {
  std::string classes;
  HWND window = nullptr;
  while ((window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) != nullptr) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
      char name[256] = "";
      GetClassNameA(window, name, sizeof name);
      classes += std::string(" ") + name;
    }
  }
  return classes;
}

TEST(SleepAnsweringScreenReader, AnswersACallIntoTheMainThreadsApartmentWhileItSleeps) {
  const HRESULT initialized = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ASSERT_TRUE(SUCCEEDED(initialized))
      << "the main thread is in no single-threaded apartment: 0x" << std::hex << initialized;
  for (const SleepCase& c : kSleeps) {
    SCOPED_TRACE(c.name);
    Reader reader;
    IStream* marshalled = nullptr;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, &reader, &marshalled), S_OK);
    // The sleep reaches the apartment through COM's hidden window, found by its class.
    ASSERT_NE(MessageOnlyWindowClasses().find(" OleMainThreadWndClass"), std::string::npos)
        << "this thread's message-only windows:" << MessageOnlyWindowClasses();
    std::atomic<bool> sleeping{false}, done{false};
    HRESULT called = E_FAIL;
    Clock::time_point returned;
    std::thread caller = AskDuringSleep(sleeping, [&] {
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      IDispatch* proxy = nullptr;
      if (SUCCEEDED(CoGetInterfaceAndReleaseStream(marshalled, IID_IDispatch,
                                                   reinterpret_cast<void**>(&proxy)))) {
        UINT count = 1;
        called = proxy->GetTypeInfoCount(&count);
        returned = Clock::now();
        proxy->Release();
      }
      CoUninitialize();
      done = true;
    });
    // A sleep that answers is repeated until the call has returned. The plain sleep is slept
    // once: the call would wait for it for ever, and is answered only after it.
    if (c.answers) {
      SleepUntilAsked(c.sleep, sleeping, done);
    } else {
      sleeping = true;
      c.sleep(kSleep);
    }
    const Clock::time_point woke = Clock::now();
    AnswerUntil(done);
    caller.join();
    EXPECT_EQ(called, S_OK);
    EXPECT_EQ(reader.ranOn.load(), GetCurrentThreadId());
    EXPECT_EQ(returned < woke, c.answers)
        << "the call returned " << std::chrono::duration_cast<milliseconds>(returned - woke).count()
        << " ms after the sleep's end";
    CoDisconnectObject(&reader, 0);
    EXPECT_EQ(reader.references.load(), 0u);
  }
  CoUninitialize();
}

TEST(SleepAnsweringScreenReader, LeavesKeysAndTimersQueuedAndDoesNotSpin) {
  // As in the game, whose toolkit uses COM: the sleep then takes messages from COM's window
  // while the key waits beside them.
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  Reader reader;
  IStream* marshalled = nullptr;
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, &reader, &marshalled), S_OK);
  Window window;
  SetTimer(window.handle, 1, 5, nullptr);
  std::atomic<bool> sleeping{false}, done{false};
  HRESULT called = E_FAIL;
  std::thread player = AskDuringSleep(sleeping, [&] {
    PostMessageW(window.handle, WM_KEYDOWN, VK_SPACE, 0x00390001);
    // A call and a question after the key, so that the sleep answers them with the key waiting.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IDispatch* proxy = nullptr;
    if (SUCCEEDED(CoGetInterfaceAndReleaseStream(marshalled, IID_IDispatch,
                                                 reinterpret_cast<void**>(&proxy)))) {
      UINT count = 1;
      called = proxy->GetTypeInfoCount(&count);
      proxy->Release();
    }
    CoUninitialize();
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window.handle, kQuestion, 0, 0, SMTO_NORMAL, kAnswerTimeout, &answer);
    done = true;
  });
  const double cpuBefore = ThreadCpuSeconds();
  const double slept = SleepUntilAsked(ui::SleepAnsweringScreenReader, sleeping, done);
  const double cpu = ThreadCpuSeconds() - cpuBefore;
  KillTimer(window.handle, 1);
  EXPECT_EQ(called, S_OK);
  EXPECT_EQ(window.questions.load(), 1);
  EXPECT_EQ(window.keys, 0);
  EXPECT_EQ(window.timers, 0);
  MSG key{};
  EXPECT_TRUE(PeekMessageW(&key, window.handle, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE))
      << "the key is no longer queued";
  EXPECT_EQ(key.wParam, static_cast<WPARAM>(VK_SPACE));
  // Waking for the key that it leaves queued, again and again, took a third of the sleep's
  // length under Wine (the rest goes to Wine's server); a sleep that waits takes next to none.
  EXPECT_LT(cpu, slept / 10) << "the sleep used " << cpu * 1000 << " ms of processor time in "
                             << slept * 1000 << " ms";
  AnswerUntil(done);
  player.join();
  CoDisconnectObject(&reader, 0);
  CoUninitialize();
}

}  // namespace
