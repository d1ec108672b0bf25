// A stand-in for Windows' UI Automation library (UIAutomationCore.dll) for the plays under
// Wine: it says that a client listens, and writes one line for every event the programs raise,
// so that a play can read what a Windows screen reader would be told. Installed as
// C:\windows\system32\uiautomationcore.dll in a play's Wine prefix, where the toolkit loads it
// from.
//
// The log is the file named by POTEPERIA_UIA_LOG (a Windows path), appended as UTF-8 and written
// line by line, one line per call:
//   MS<TAB>PID<TAB>KIND<TAB>NAME<TAB>CONTROL<TAB>TEXT
// MS is the milliseconds since the library was loaded into process PID; KIND is `load` (once,
// TEXT the program's file), `ask` (a screen reader's first question reached a window),
// `notification` (TEXT the words to say), `event ID` (with the event's name for the events the
// toolkit raises; for a text change TEXT is the element's whole text) or `property ID` (TEXT the
// new value when it is a string); NAME and CONTROL are the element's name and control type. Tabs
// and line breaks in texts become " " and " / ", so that one call is one line.
#include <windows.h>
// After windows.h, which they build on.
#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>

namespace uia_log {

// The library's functions are declared here: MinGW-w64's declarations lack two of them, and
// name a parameter `new`, which C++ does not take.
enum NotificationKind { NotificationKind_Other = 4 };
enum NotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };

// The text pattern's two interfaces, as far as a reading needs them; the methods before the one
// called keep their places in the table.
enum TextPatternRangeEndpoint { TextPatternRangeEndpoint_Start };
enum TextUnit { TextUnit_Character };
enum SupportedTextSelection { SupportedTextSelection_None };
struct UiaPoint {
  double x;
  double y;
};

struct ITextRangeProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Clone(ITextRangeProvider** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE Compare(ITextRangeProvider* range, BOOL* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE CompareEndpoints(TextPatternRangeEndpoint endpoint,
                                                     ITextRangeProvider* target,
                                                     TextPatternRangeEndpoint targetEndpoint,
                                                     int* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE ExpandToEnclosingUnit(TextUnit unit) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindAttribute(TEXTATTRIBUTEID id, VARIANT value, BOOL backward,
                                                  ITextRangeProvider** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindText(BSTR text, BOOL backward, BOOL ignoreCase,
                                             ITextRangeProvider** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetAttributeValue(TEXTATTRIBUTEID id, VARIANT* result) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetBoundingRectangles(SAFEARRAY** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetEnclosingElement(IRawElementProviderSimple** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* result) = 0;
};
const IID kTextRangeProvider = {
    0x5347ad7b, 0xc355, 0x46f8, {0xaf, 0xf5, 0x90, 0x90, 0x33, 0x58, 0x2f, 0x63}};

struct ITextProvider : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVisibleRanges(SAFEARRAY** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE RangeFromChild(IRawElementProviderSimple* child,
                                                   ITextRangeProvider** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE RangeFromPoint(UiaPoint point, ITextRangeProvider** result) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DocumentRange(ITextRangeProvider** result) = 0;
};
const IID kTextProvider = {
    0x3589c92c, 0x63f3, 0x4367, {0x99, 0xbb, 0xad, 0xa6, 0x53, 0xb7, 0x7c, 0xf2}};

namespace {

constexpr PATTERNID kTextPattern = 10014;
constexpr PROPERTYID kControlTypeProperty = 30003;
constexpr PROPERTYID kNameProperty = 30005;

LARGE_INTEGER loaded;
LARGE_INTEGER frequency;
CRITICAL_SECTION writing;
HANDLE file = INVALID_HANDLE_VALUE;

const char* EventName(EVENTID id) {
  switch (id) {
    case 20005:
      return "AutomationFocusChanged";
    case 20012:
      return "SelectionItem_ElementSelected";
    case 20014:
      return "Text_TextSelectionChanged";
    case 20015:
      return "Text_TextChanged";
    case 20016:
      return "Window_WindowOpened";
    case 20017:
      return "Window_WindowClosed";
  }
  return nullptr;
}

const char* PropertyName(PROPERTYID id) {
  switch (id) {
    case kNameProperty:
      return "Name";
    case 30045:
      return "ValueValue";
    case 30047:
      return "RangeValueValue";
    case 30086:
      return "ToggleToggleState";
  }
  return nullptr;
}

const char* ControlTypeName(int id) {
  switch (id) {
    case 50000:
      return "Button";
    case 50006:
      return "Image";
    case 50020:
      return "Text";
    case 50025:
      return "Custom";
    case 50026:
      return "Group";
    case 50032:
      return "Window";
    case 50033:
      return "Pane";
    case 50038:
      return "Separator";
  }
  return nullptr;
}

std::string Utf8(const wchar_t* text, int length) {
  if (text == nullptr || length <= 0) {
    return {};
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::string FromBstr(BSTR text) {
  return text == nullptr ? std::string() : Utf8(text, static_cast<int>(SysStringLen(text)));
}

// One line per call: a line break (CR LF, LF or CR) becomes " / ", a tab a space.
std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      line += " / ";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else if (c == '\t') {
      line += ' ';
    } else {
      line += c;
    }
  }
  return line;
}

std::string Number(long long value) {
  return std::to_string(value);
}

std::string Property(IRawElementProviderSimple* provider, PROPERTYID id) {
  if (provider == nullptr) {
    return {};
  }
  VARIANT value;
  VariantInit(&value);
  std::string text;
  if (SUCCEEDED(provider->GetPropertyValue(id, &value))) {
    if (value.vt == VT_BSTR) {
      text = FromBstr(value.bstrVal);
    } else if (value.vt == VT_I4) {
      const char* name = id == kControlTypeProperty ? ControlTypeName(value.lVal) : nullptr;
      text = name != nullptr ? name : Number(value.lVal);
    }
  }
  VariantClear(&value);
  return text;
}

// The element's whole text, read through its text pattern, as a screen reader reads it.
std::string WholeText(IRawElementProviderSimple* provider) {
  std::string text;
  IUnknown* pattern = nullptr;
  if (provider == nullptr || FAILED(provider->GetPatternProvider(kTextPattern, &pattern)) ||
      pattern == nullptr) {
    return text;
  }
  ITextProvider* reader = nullptr;
  if (SUCCEEDED(pattern->QueryInterface(kTextProvider, reinterpret_cast<void**>(&reader)))) {
    ITextRangeProvider* range = nullptr;
    if (SUCCEEDED(reader->get_DocumentRange(&range)) && range != nullptr) {
      BSTR whole = nullptr;
      if (SUCCEEDED(range->GetText(-1, &whole))) {
        text = FromBstr(whole);
      }
      SysFreeString(whole);
      range->Release();
    }
    reader->Release();
  }
  pattern->Release();
  return text;
}

void Write(const std::string& kind, IRawElementProviderSimple* provider, const std::string& text) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const long long milliseconds = (now.QuadPart - loaded.QuadPart) * 1000 / frequency.QuadPart;
  const std::string line = Number(milliseconds) + '\t' + Number(GetCurrentProcessId()) + '\t' +
                           kind + '\t' + OneLine(Property(provider, kNameProperty)) + '\t' +
                           OneLine(Property(provider, kControlTypeProperty)) + '\t' +
                           OneLine(text) + '\n';
  EnterCriticalSection(&writing);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD size = GetEnvironmentVariableW(L"POTEPERIA_UIA_LOG", nullptr, 0);
    if (size > 0) {
      std::wstring path(size, L'\0');
      path.resize(GetEnvironmentVariableW(L"POTEPERIA_UIA_LOG", path.data(), size));
      // Appending from every process that loads the library: the game and the album.
      file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
  }
  if (file != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
  LeaveCriticalSection(&writing);
}

std::string Kind(const char* what, const char* name, int id) {
  return std::string(what) + ' ' + (name != nullptr ? name : Number(id));
}

}  // namespace
}  // namespace uia_log

using namespace uia_log;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&loaded);
    InitializeCriticalSection(&writing);
    wchar_t program[MAX_PATH] = L"";
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    Write("load", nullptr, Utf8(program, static_cast<int>(length)));
  }
  return TRUE;
}

BOOL WINAPI UiaClientsAreListening() {
  return TRUE;
}

LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM,
                                           IRawElementProviderSimple* provider) {
  Write("ask", provider, "");
  return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** provider) {
  if (provider != nullptr) {
    *provider = nullptr;
  }
  return E_NOTIMPL;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id) {
  Write(Kind("event", EventName(id), id), provider, id == 20015 ? WholeText(provider) : "");
  return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider,
                                                      PROPERTYID id, VARIANT, VARIANT value) {
  Write(Kind("property", PropertyName(id), id), provider,
        value.vt == VT_BSTR ? FromBstr(value.bstrVal) : "");
  return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, NotificationKind,
                                         NotificationProcessing, BSTR displayString, BSTR) {
  Write("notification", provider, FromBstr(displayString));
  return S_OK;
}

}  // extern "C"
