#include "ui/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "ui/Accessibility.h"
#include "ui/Activation.h"
#include "ui/Fonts.h"
#include "ui/QtBridge.h"
#include "ui/WindowFrame.h"

namespace ui {

namespace {

int loadedForms = 0;
std::function<void()> lastWindowHook;
bool programEnding = false;

// The frame of a window: none for a borderless one.
QMargins FrameOf(BorderStyle border, const QWidget* widget) {
  return border == BorderStyle::None ? QMargins() : detail::FrameOfFramedWindow(widget);
}

Qt::WindowFlags FlagsOf(const FormLayout& layout) {
  Qt::WindowFlags flags;
  // A window kept out of the task bar keeps the kind its border gives; the window manager is
  // told separately (DescribeToWindowManager).
  if (layout.border == BorderStyle::FixedToolWindow) {
    flags = Qt::Tool;
  } else if (layout.border == BorderStyle::FixedDialog) {
    flags = Qt::Dialog;
  } else {
    flags = Qt::Window;
  }
  if (layout.border == BorderStyle::None) {
    return flags | Qt::FramelessWindowHint;
  }
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout.controlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (layout.minButton) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  if (layout.maxButton) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace

namespace detail {

// The printed lines as one text, a line break between two lines.
QString PrintedText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) {
    text.append(ToQString(line));
  }
  return text.join(u'\n');
}

void SetLastWindowHook(std::function<void()> hook) {
  lastWindowHook = std::move(hook);
}

// The window's client area on screen; it hands the toolkit's events to its form.
class FormWidget final : public QWidget, public Readable {
 public:
  explicit FormWidget(Form* form) : form_(form) {}
  void Detach() { form_ = nullptr; }

  // A window (or a dialog), named by its title unless it has a name of its own; its text is
  // the lines printed into it.
  QAccessible::Role ReadableRole() const override {
    return form_ != nullptr && form_->ReadAsDialog() ? QAccessible::Dialog : QAccessible::Window;
  }
  QString ReadableName() const override {
    return form_ == nullptr ? QString() : ToQString(form_->AccessibleName());
  }
  QString ReadableDescription() const override {
    return form_ == nullptr ? QString() : ToQString(form_->AccessibleDescription());
  }
  bool HasReadableText() const override { return true; }
  QString ReadableText() const override {
    return form_ == nullptr ? QString() : PrintedText(form_->PrintedLines());
  }

 protected:
  void showEvent(QShowEvent*) override {
    if (form_ != nullptr) {
      form_->AnnounceSoon();
    }
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_ != nullptr) {
      // After the focus that the activation brings, which is told next: a reader that is
      // behind drops what came before a change of focus.
      QTimer::singleShot(0, this, [this] {
        if (form_ != nullptr) {
          form_->AnnouncePending();
        }
      });
    }
  }

  void paintEvent(QPaintEvent*) override {
    if (form_ == nullptr) {
      return;
    }
    // The first window on screen, drawn: the fonts can come now, before a window needs them.
    LoadLayoutFontsSoon();
    const auto& lines = form_->PrintedLines();
    if (!lines.empty()) {
      LoadLayoutFonts();
    }
    QPainter painter(this);
    if (const QImage* image = form_->Picture().Image()) {
      painter.drawImage(QPoint(0, 0), *image);
    }
    if (!lines.empty()) {
      painter.setFont(font());
      painter.setPen(palette().color(QPalette::WindowText));
      const QFontMetrics metrics(font());
      int y = metrics.ascent();
      for (const std::string& line : lines) {
        painter.drawText(QPoint(0, y), ToQString(line));
        y += metrics.height();
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button();
    if (form_ != nullptr) {
      const int button = MouseButtonCode(event->button());
      const int shift = ShiftStateOf(event->modifiers());
      const QPoint at = event->position().toPoint();
      form_->Dispatch([button, shift, at, form = form_] {
        form->MouseDown(button, shift, PixelsToTwips(at.x()), PixelsToTwips(at.y()));
      });
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = event->button() == pressed_ && rect().contains(event->position().toPoint());
    pressed_ = Qt::NoButton;
    if (click && form_ != nullptr) {
      form_->Dispatch([form = form_] { form->Click(); });
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (form_ != nullptr) {
      const int shift = ShiftStateOf(event->modifiers(), event->key());
      const int key = KeyCodeOf(event->key());
      form_->Dispatch([key, shift, form = form_] { form->KeyDown(key, shift); });
    }
  }

  void closeEvent(QCloseEvent* event) override {
    // The form decides; the widget never closes itself. Like every other handler, the request
    // runs in a handler scope, so that an unload it leads to destroys this widget only after
    // the toolkit has finished with the event.
    event->ignore();
    if (form_ != nullptr) {
      form_->Dispatch([form = form_] { form->RequestClose(UnloadMode::ControlMenu); });
    }
  }

 private:
  Form* form_;
  Qt::MouseButton pressed_ = Qt::NoButton;
};

}  // namespace detail

Form::Form(const FormLayout& layout)
    : name_(layout.name),
      caption_(layout.caption),
      border_(layout.border),
      controlBox_(layout.controlBox),
      minButton_(layout.minButton),
      maxButton_(layout.maxButton),
      showInTaskbar_(layout.showInTaskbar),
      clientWidth_(layout.clientWidth),
      clientHeight_(layout.clientHeight),
      accessibleName_(layout.accessibleName),
      description_(layout.accessibleDescription),
      readAsDialog_(layout.readAsDialog),
      widget_(new detail::FormWidget(this)) {
  detail::InstallAccessibility();
  ++loadedForms;
  widget_->setWindowFlags(FlagsOf(layout));
  widget_->setWindowTitle(detail::ToQString(caption_));
  widget_->setObjectName(detail::ToQString(name_));
  widget_->setFixedSize(TwipsToPixels(clientWidth_), TwipsToPixels(clientHeight_));

  if (layout.font) {
    widget_->setFont(detail::ToQFont(*layout.font));
  }
  QPalette palette = widget_->palette();
  if (layout.backColor) {
    palette.setColor(QPalette::Window, detail::ToQColor(*layout.backColor));
  }
  if (layout.foreColor) {
    palette.setColor(QPalette::WindowText, detail::ToQColor(*layout.foreColor));
  }
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
  if (!layout.picture.empty()) {
    picture_ = StoredPicture(layout.picture);
  }
  const QPoint at = widget_->pos();
  left_ = PixelsToTwips(at.x());
  top_ = PixelsToTwips(at.y());

  for (const ControlRow& row : layout.controls) {
    switch (row.kind) {
      case ControlKind::Label:
        controls_.push_back(std::make_unique<Label>(*this, row));
        break;
      case ControlKind::Button:
        controls_.push_back(std::make_unique<CommandButton>(*this, row));
        break;
      case ControlKind::Image:
        controls_.push_back(std::make_unique<Image>(*this, row));
        break;
      case ControlKind::Line:
        controls_.push_back(std::make_unique<Line>(*this, row));
        break;
      case ControlKind::Shape:
        controls_.push_back(std::make_unique<Shape>(*this, row));
        break;
      case ControlKind::Timer:
        timers_.push_back(std::make_unique<Timer>(*this, row));
        break;
    }
  }
}

Form::~Form() {
  if (!unloaded_) {
    --loadedForms;
  }
  for (auto& timer : timers_) {
    timer->Shutdown();
  }
  // The widgets refer to their controls until the last event they get while going away.
  delete widget_;
  controls_.clear();
  timers_.clear();
}

QWidget* Form::Widget() const {
  return widget_;
}

std::vector<std::string> Form::ClippedTexts() const {
  LoadLayoutFonts();
  std::vector<std::string> clipped;
  for (const auto& control : controls_) {
    if (control->TextClipped()) {
      clipped.push_back(control->Index() >= 0
                            ? control->Name() + "(" + std::to_string(control->Index()) + ")"
                            : control->Name());
    }
  }
  const QFontMetrics metrics(widget_->font());
  int bottom = 0;
  for (const std::string& line : printed_) {
    bottom += metrics.height();
    if (metrics.horizontalAdvance(detail::ToQString(line)) > widget_->width() ||
        bottom > widget_->height()) {
      clipped.push_back("Print: " + line);
    }
  }
  return clipped;
}

void Form::Show(bool modal) {
  if (unloaded_) {
    return;
  }
  if (modal) {
    widget_->setWindowModality(Qt::ApplicationModal);
  }
  if (!shownOnce_) {
    // Once the load handler has placed the window: creating the native window earlier would
    // make the window manager take the position for the client area's.
    detail::DescribeToWindowManager(widget_, border_ != BorderStyle::None, controlBox_, minButton_,
                                    maxButton_, showInTaskbar_);
  }
  shownOnce_ = true;
  // Shown at its layout's place and size: show() would let a platform that shows windows full
  // screen by default (the browser's) do so.
  widget_->setVisible(true);
  widget_->raise();
  detail::ActivateNow(widget_);
  if (!modal) {
    return;
  }
  // The modal wait counts as a handler, so that the window outlives it even when a handler
  // unloads it meanwhile.
  HandlerScope scope;
  WaitWhile([this] { return !unloaded_ && widget_->isVisible(); });
  if (!unloaded_) {
    widget_->setWindowModality(Qt::NonModal);
  }
}

void Form::Hide() {
  if (!unloaded_) {
    widget_->hide();
  }
}

bool Form::Visible() const {
  return !unloaded_ && widget_->isVisible();
}

void Form::Unload() {
  AskToUnload(UnloadMode::Code);
}

void Form::RequestClose(UnloadMode mode) {
  // A window without a control menu cannot be closed by the user or the system.
  if (controlBox_) {
    AskToUnload(mode);
  }
}

void Form::AskToUnload(UnloadMode mode) {
  if (unloaded_) {
    return;
  }
  bool cancel = false;
  Dispatch([&] { QueryUnload(cancel, mode); });
  if (cancel || unloaded_) {
    return;
  }
  if (slot_ != nullptr) {
    slot_->Release();
  } else {
    TearDown();
  }
}

void Form::TearDown() {
  if (unloaded_) {
    return;
  }
  unloaded_ = true;
  for (auto& timer : timers_) {
    timer->Shutdown();
  }
  widget_->hide();
  widget_->Detach();
  --loadedForms;
  if (loadedForms == 0 && lastWindowHook) {
    lastWindowHook();
  }
}

int Form::Left() const {
  return left_;
}

int Form::Top() const {
  return top_;
}

int Form::Width() const {
  const QMargins frame = FrameOf(border_, widget_);
  return PixelsToTwips(widget_->width() + frame.left() + frame.right());
}

int Form::Height() const {
  const QMargins frame = FrameOf(border_, widget_);
  return PixelsToTwips(widget_->height() + frame.top() + frame.bottom());
}

void Form::SetLeft(int left) {
  left_ = left;
  ApplyPosition();
}

void Form::SetTop(int top) {
  top_ = top;
  ApplyPosition();
}

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  ApplyPosition();
}

void Form::CentreOnScreen() {
  Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
}

void Form::ApplyPosition() {
  // The window's Left and Top are those of its frame's outer edges.
  detail::PlaceWindow(widget_, QPoint(TwipsToPixels(left_), TwipsToPixels(top_)));
}

void Form::SetCaption(std::string_view caption) {
  caption_ = caption;
  widget_->setWindowTitle(detail::ToQString(caption_));
}

void Form::SetBackColor(Rgb colour) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, detail::ToQColor(colour));
  widget_->setPalette(palette);
}

void Form::SetPicture(const ui::Picture& picture) {
  picture_ = picture;
  widget_->update();
}

void Form::Announce(std::string_view text) {
  pendingAnnouncements_.emplace_back(text);
  if (widget_->isVisible()) {
    AnnounceSoon();
  }
}

void Form::AnnounceSoon() {
  if (announcing_ || pendingAnnouncements_.empty()) {
    return;
  }
  // Told once this turn of the program is over: a window that is being brought to the front
  // (shown, or time stopped and the way on takes the focus) tells after its activation. A
  // screen reader that is behind drops what an earlier window showed when the active window
  // changes.
  announcing_ = true;
  QTimer::singleShot(0, widget_, [this] { AnnouncePending(); });
}

void Form::AnnouncePending() {
  if (detail::ActivationAwaited(widget_)) {
    // Told once it is active (FormWidget), or once the window system has had its time.
    announcing_ = true;
    QTimer::singleShot(detail::kActivationWaitMs, widget_, [this] { TellPending(); });
    return;
  }
  TellPending();
}

void Form::TellPending() {
  announcing_ = false;
  for (const std::string& text : std::exchange(pendingAnnouncements_, {})) {
    detail::Announce(widget_, detail::DisplayText(text));
  }
}

void Form::SetAccessibleDescription(std::string_view description) {
  if (description == description_) {
    return;
  }
  description_ = description;
  if (detail::ClientListens()) {
    QAccessibleEvent event(widget_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void Form::Cls() {
  // The text to report is put together only for an accessibility client.
  if (detail::ClientListens() && !printed_.empty()) {
    detail::NotifyTextRemoved(widget_, 0, detail::PrintedText(printed_));
  }
  printed_.clear();
  widget_->update();
}

void Form::Print(std::string_view text) {
  printed_.emplace_back(text);
  widget_->update();
  if (detail::ClientListens()) {
    // The new line follows the line break after the line before it.
    const bool first = printed_.size() == 1;
    const QString added = (first ? QString() : QStringLiteral("\n")) + detail::ToQString(text);
    const auto end = detail::PrintedText(printed_).size() - added.size();
    detail::NotifyTextInserted(widget_, static_cast<int>(end), added);
  }
}

template <class T>
T& Form::Find(std::string_view name, int index) {
  for (auto& control : controls_) {
    if (control->Name() == name && control->Index() == index) {
      if (auto* typed = dynamic_cast<T*>(control.get())) {
        return *typed;
      }
    }
  }
  throw std::logic_error("no control " + std::string(name) + " in " + name_);
}

template <class T>
ControlArray<T> Form::FindArray(std::string_view name) {
  ControlArray<T> array;
  for (auto& control : controls_) {
    if (control->Name() == name && control->Index() >= 0) {
      if (auto* typed = dynamic_cast<T*>(control.get())) {
        array.Add(control->Index(), *typed);
      }
    }
  }
  if (array.size() == 0) {
    throw std::logic_error("no control array " + std::string(name) + " in " + name_);
  }
  return array;
}

Label& Form::LabelNamed(std::string_view name) {
  return Find<Label>(name, -1);
}
CommandButton& Form::ButtonNamed(std::string_view name) {
  return Find<CommandButton>(name, -1);
}
Image& Form::ImageNamed(std::string_view name) {
  return Find<Image>(name, -1);
}
Line& Form::LineNamed(std::string_view name) {
  return Find<Line>(name, -1);
}
Shape& Form::ShapeNamed(std::string_view name) {
  return Find<Shape>(name, -1);
}
ControlArray<Label> Form::LabelArray(std::string_view name) {
  return FindArray<Label>(name);
}
ControlArray<Image> Form::ImageArray(std::string_view name) {
  return FindArray<Image>(name);
}
ControlArray<Line> Form::LineArray(std::string_view name) {
  return FindArray<Line>(name);
}

Timer& Form::TimerNamed(std::string_view name) {
  for (auto& timer : timers_) {
    if (timer->Name() == name) {
      return *timer;
    }
  }
  throw std::logic_error("no timer " + std::string(name) + " in " + name_);
}

namespace {
std::vector<FormSlot*>& Slots() {
  static std::vector<FormSlot*> handles;
  return handles;
}
}  // namespace

FormSlot::FormSlot() {
  Slots().push_back(this);
}

const std::vector<FormSlot*>& FormSlot::All() {
  return Slots();
}

FormSlot::~FormSlot() {
  std::erase(Slots(), this);
  // A window still loaded when the program's globals go away outlived the toolkit, or the
  // toolkit's state that its widgets need: it is let go rather than destroyed.
  if (form_ && (programEnding || QCoreApplication::instance() == nullptr)) {
    (void)form_.release();
  }
}

Form& FormSlot::Get() {
  if (!form_) {
    form_ = Create();
    form_->slot_ = this;
    Form& form = *form_;
    form.Dispatch([&form] { form.Load(); });
    // A load handler that unloaded its own window leaves it alive until the event loop.
    return form;
  }
  return *form_;
}

void FormSlot::Unload() {
  if (form_) {
    form_->Unload();
  }
}

void FormSlot::Release() {
  form_->TearDown();
  form_->slot_ = nullptr;
  DisposeLater(std::move(form_));
}

void detail::LetWindowsGoAtExit() {
  // Registered after the windows' globals were made, so it runs before they go.
  static const bool registered = [] { return std::atexit([] { programEnding = true; }) == 0; }();
  (void)registered;
}

int LoadedFormCount() {
  return loadedForms;
}

int ScreenWidth() {
  return PixelsToTwips(QGuiApplication::primaryScreen()->geometry().width());
}

int ScreenHeight() {
  return PixelsToTwips(QGuiApplication::primaryScreen()->geometry().height());
}

}  // namespace ui
