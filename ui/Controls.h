#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Picture.h"
#include "ui/Types.h"

class QWidget;
class QTimer;

namespace ui {

class Form;

enum class ControlKind { Label, Button, Image, Line, Shape, Timer };
enum class Align { Left, Right, Center };

// One row of a window's control table: its layout name, array index and twips rectangle,
// and the properties the layout sets.
struct ControlRow {
  ControlKind kind = ControlKind::Label;
  std::string_view name;
  int index = -1;  // element of a control array; -1 for a single control
  Rect rect{};     // a line's rectangle runs from its first point (left, top) to the second
  std::string_view caption{};
  std::optional<Font> font{};
  std::optional<Rgb> foreColor{};
  std::optional<Rgb> backColor{};
  bool transparent = false;  // label drawn without its background
  Align align = Align::Left;
  bool stretch = false;        // picture scaled to the control's rectangle
  std::string_view picture{};  // picture stored with the layout
  bool visible = true;
  int borderWidth = 1;  // lines and shapes, pixels
  int interval = 0;     // timers, milliseconds; 0 does not tick
};

// A line from (x1, y1) to (x2, y2) in twips, as a control table's rectangle.
constexpr Rect LineFrom(int x1, int y1, int x2, int y2) {
  return {x1, y1, x2 - x1, y2 - y1};
}

// Mouse-down arguments: button, shift state, and the position in twips within the control.
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  int Left() const { return rect_.left; }
  int Top() const { return rect_.top; }
  int Width() const { return rect_.width; }
  int Height() const { return rect_.height; }
  void SetLeft(int left);
  void SetTop(int top);
  // Moves and resizes in one call.
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  // Whether the control's text, drawn in its real font, would not fit its rectangle.
  virtual bool TextClipped() const { return false; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Handlers; set by the window that owns the control.
  std::function<void()> onClick;
  MouseHandler onMouseDown;

  // The control's widget; for the layer itself and for tests that press it.
  QWidget* Widget() const { return widget_; }

 protected:
  Control(Form& form, const ControlRow& row, QWidget* widget);
  virtual void ApplyGeometry();
  Form& form_;
  QWidget* widget_;
  Rect rect_;

 private:
  friend class Form;
  std::string name_;
  int index_;
  bool visible_;
};

class Label final : public Control {
 public:
  Label(Form& form, const ControlRow& row);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool TextClipped() const override;

 private:
  std::string caption_;
};

class CommandButton final : public Control {
 public:
  CommandButton(Form& form, const ControlRow& row);
  const std::string& Caption() const { return caption_; }
  void SetFocus();
  // What pressing it does, for a screen reader, which says it after the caption.
  void SetDescription(std::string_view description);
  // A key (e.g. "T") that presses the button whenever its window is active, wherever the focus
  // is in that window; a screen reader finds it as the key of the button's press.
  void SetKey(std::string_view key);
  bool TextClipped() const override;

 private:
  std::string caption_;
};

// A picture control: either scales its picture to its rectangle, or takes the picture's size.
class Image final : public Control {
 public:
  Image(Form& form, const ControlRow& row);
  const ui::Picture& Picture() const { return picture_; }
  void SetPicture(const ui::Picture& picture);
  bool Stretch() const { return stretch_; }
  // What the picture shows, in a few words, for assistive technology (a screen reader reads it
  // as the picture's name); empty for decoration. A new picture keeps the description.
  const std::string& Description() const { return description_; }
  void SetDescription(std::string_view description);

 private:
  ui::Picture picture_;
  std::string description_;
  bool stretch_;
};

class Line final : public Control {
 public:
  Line(Form& form, const ControlRow& row);
  Rgb Colour() const { return colour_; }
  int X1() const { return rect_.left; }
  int Y1() const { return rect_.top; }
  int X2() const { return rect_.left + rect_.width; }
  int Y2() const { return rect_.top + rect_.height; }

 protected:
  void ApplyGeometry() override;

 private:
  Rgb colour_;
  int borderWidth_;
};

// A rectangle outline.
class Shape final : public Control {
 public:
  Shape(Form& form, const ControlRow& row);
};

// A timer ticks every `Interval` milliseconds while enabled; interval 0 stops it. A tick
// that falls due while the timer's own handler still runs (inside a message box, say) is
// dropped.
class Timer {
 public:
  Timer(Form& form, const ControlRow& row);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Running() const;

  std::function<void()> onTick;

  // Stops for good; the window is being unloaded.
  void Shutdown();

 private:
  void Update();
  Form& form_;
  std::string name_;
  QTimer* timer_;
  int interval_;
  bool enabled_ = true;
  bool ticking_ = false;
  bool tickHeld_ = false;
  bool shutDown_ = false;
};

// Controls that share a name, addressed by index: `Image1[3]`.
template <class T>
class ControlArray {
 public:
  void Add(int index, T& control) { elements_[index] = &control; }
  T& operator[](int index) const { return *elements_.at(index); }
  std::size_t size() const { return elements_.size(); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::map<int, T*> elements_;
};

}  // namespace ui
