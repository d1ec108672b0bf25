#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.h"
#include "ui/Events.h"
#include "ui/Picture.h"
#include "ui/Types.h"
#include "ui/platform/EventLoop.h"

class QWidget;

namespace ui {

namespace detail {
class FormWidget;
}

enum class BorderStyle { None, FixedSingle, FixedDialog, FixedToolWindow };

// Why a window is asked to unload: the program's own code, or the user or the system.
enum class UnloadMode { ControlMenu, Code, AppWindows, TaskManager };

// A window's fixed layout: frame, client size, colours and its control table.
struct FormLayout {
  std::string_view name;
  std::string_view caption;
  BorderStyle border = BorderStyle::FixedSingle;
  bool controlBox = true;  // system menu and close box
  bool minButton = false;
  bool maxButton = false;
  bool showInTaskbar = true;
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  std::optional<Rgb> backColor{};
  std::optional<Rgb> foreColor{};
  std::optional<Font> font{};
  std::string_view picture{};  // background picture stored with the layout
  std::span<const ControlRow> controls{};
  // What a screen reader calls the window, where its title does not say what it is.
  std::string_view accessibleName{};
  // What a screen reader may say of the window beyond its name: how to play it.
  std::string_view accessibleDescription{};
  // Read as a dialog: a screen reader reads the description as the window comes up.
  bool readAsDialog = false;
};

class FormSlot;

// A window made from a layout. It exists only while loaded: loading creates it afresh (its
// controls as designed) and runs its load handler; unloading destroys it.
class Form : public Disposable {
 public:
  explicit Form(const FormLayout& layout);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Shows the window; a modal show returns when the window is hidden or unloaded.
  void Show(bool modal = false);
  void Hide();
  bool Visible() const;
  // The program's own unload; the unload-request handler may refuse it.
  void Unload();

  // Outer position and size in twips (frame included where the frame is known).
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void Move(int left, int top);
  // Places the window in the middle of the screen by its outer size, as most windows do when
  // they load.
  void CentreOnScreen();
  // The client area in twips.
  int ScaleWidth() const { return clientWidth_; }
  int ScaleHeight() const { return clientHeight_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  void SetBackColor(Rgb colour);
  // The background picture, drawn from the top-left corner of the client area.
  const ui::Picture& Picture() const { return picture_; }
  void SetPicture(const ui::Picture& picture);

  // Clears the printed text; printing starts again at the top-left corner.
  void Cls();
  // Prints one line in the window's font and text colour below the previous one.
  void Print(std::string_view text);
  const std::vector<std::string>& PrintedLines() const { return printed_; }

  QWidget* Widget() const;

  // Says `text` through the screen reader, whatever has the focus (the day's event, a song
  // line): at once, or, for a window the program is bringing to the front, once it is there; a
  // window not yet shown says it as it shows. Nothing is drawn.
  void Announce(std::string_view text);
  // Says what is waiting to be announced, unless the window's activation is still to come;
  // called as it becomes active.
  void AnnouncePending();
  // Says what is waiting to be announced once this turn of the program is over; called as the
  // window shows.
  void AnnounceSoon();
  const std::string& AccessibleName() const { return accessibleName_; }
  bool ReadAsDialog() const { return readAsDialog_; }
  const std::string& AccessibleDescription() const { return description_; }
  void SetAccessibleDescription(std::string_view description);

  // The texts that would be clipped when drawn as they stand now, in their real fonts: the
  // captions of labels and buttons that do not fit their rectangles, and printed lines that do
  // not fit the client area. Each entry names the control ("Label2") or "Print".
  std::vector<std::string> ClippedTexts() const;

  // Runs a handler of this window: while it runs, the window is not destroyed even if the
  // handler unloads it. Every event from the toolkit reaches the window through here.
  // While the program's code is suspended in a wait (in the browser), the handler is held and
  // run as the wait resumes, if the window is still there; a handler must then own what it uses.
  template <class F>
  void Dispatch(F&& handler) {
    if (unloaded_) {
      return;
    }
    if (detail::Suspended()) {
      detail::HoldUntilResumed([this, alive = std::weak_ptr<const char>(alive_),
                                held = std::function<void()>(std::forward<F>(handler))] {
        if (!alive.expired()) {
          Dispatch(held);
        }
      });
      return;
    }
    HandlerScope scope;
    handler();
  }

  // Event handlers a window may override.
  virtual void Load() {}
  virtual void QueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    (void)mode;
  }
  virtual void Click() {}
  virtual void MouseDown(int button, int shift, int x, int y) {
    (void)button, (void)shift, (void)x, (void)y;
  }
  virtual void KeyDown(int keyCode, int shift) { (void)keyCode, (void)shift; }

  // A close request from the window manager (close box, Alt+F4).
  void RequestClose(UnloadMode mode);
  bool HasControlBox() const { return controlBox_; }

 protected:
  Label& LabelNamed(std::string_view name);
  CommandButton& ButtonNamed(std::string_view name);
  Image& ImageNamed(std::string_view name);
  Line& LineNamed(std::string_view name);
  Shape& ShapeNamed(std::string_view name);
  Timer& TimerNamed(std::string_view name);
  ControlArray<Label> LabelArray(std::string_view name);
  ControlArray<Image> ImageArray(std::string_view name);
  ControlArray<Line> LineArray(std::string_view name);

 private:
  // Says what waits to be announced, now.
  void TellPending();
  friend class FormSlot;
  template <class T>
  T& Find(std::string_view name, int index);
  template <class T>
  ControlArray<T> FindArray(std::string_view name);
  void AskToUnload(UnloadMode mode);
  void TearDown();
  void ApplyPosition();

  std::string name_;
  std::string caption_;
  BorderStyle border_;
  bool controlBox_;
  bool minButton_;
  bool maxButton_;
  bool showInTaskbar_;
  int clientWidth_;
  int clientHeight_;
  int left_ = 0;
  int top_ = 0;
  ui::Picture picture_;
  std::vector<std::string> printed_;
  std::string accessibleName_;
  std::string description_;
  bool readAsDialog_;
  detail::FormWidget* widget_;
  std::vector<std::string> pendingAnnouncements_;
  bool announcing_ = false;  // a turn to announce is due
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  FormSlot* slot_ = nullptr;
  bool unloaded_ = false;
  // Expires with the window: a handler held for later is dropped if the window is gone.
  std::shared_ptr<const char> alive_ = std::make_shared<const char>();
  bool shownOnce_ = false;
};

// The program's handle of one window, as the window's global name: using it loads the window
// when it is not loaded. Unloading drops the window; the next use loads a fresh one.
class FormSlot {
 public:
  virtual ~FormSlot();
  bool IsLoaded() const { return form_ != nullptr; }
  // A window that is not loaded is not visible.
  bool Visible() const { return form_ != nullptr && form_->Visible(); }
  // The program's own unload; nothing happens when the window is not loaded.
  void Unload();
  void Load() { Get(); }
  void Show(bool modal = false) { Get().Show(modal); }
  void Hide() { Get().Hide(); }
  Form& Get();

  // A fresh window as its layout makes it, outside the program: not loaded through this
  // handle, its load handler not run. For checking layouts.
  std::unique_ptr<Form> CreateUnloaded() { return Create(); }
  // Every window handle of the program.
  static const std::vector<FormSlot*>& All();

 protected:
  FormSlot();
  virtual std::unique_ptr<Form> Create() = 0;

 private:
  friend class Form;
  // Takes the window out of the program once its unload has been agreed.
  void Release();
  std::unique_ptr<Form> form_;
};

template <class T>
class FormHandle final : public FormSlot {
 public:
  T* operator->() { return &static_cast<T&>(Get()); }
  T& operator*() { return static_cast<T&>(Get()); }

 protected:
  std::unique_ptr<Form> Create() override { return std::make_unique<T>(); }
};

// How many windows are loaded right now, shown or hidden.
int LoadedFormCount();

// Screen size in twips.
int ScreenWidth();
int ScreenHeight();

}  // namespace ui

namespace ui::detail {
// Called when the last loaded window has been unloaded (the application ends then, once the
// program's start routine has returned).
void SetLastWindowHook(std::function<void()> hook);

// Windows still loaded when the program ends through exit() are let go from then on, not
// destroyed: the toolkit ends the program so when its display's connection breaks, and by the
// time the windows' globals go, the toolkit's state that destroying them needs has gone.
void LetWindowsGoAtExit();
}  // namespace ui::detail
