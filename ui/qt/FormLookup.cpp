// A window's controls found by their layout names.
#include <stdexcept>
#include <string>

#include "ui/Form.h"

namespace ui {

// Name, index and type must all match, and a control of another type is passed over rather than
// ending the search. The reference holds until the form is destroyed, since TearDown leaves
// controls_ alone.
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

// Gathers controls with an index of 0 or more, each under its own index, so rows numbered 0 and 2
// are added as 0 and 2. A name found only on lone controls, or only on another type, throws.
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

// The index -1 stands for a lone control: an array element is not found this way, not even element
// 0.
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

// Timers are matched by name alone, so the first of several sharing a name is returned.
Timer& Form::TimerNamed(std::string_view name) {
  for (auto& timer : timers_) {
    if (timer->Name() == name) {
      return *timer;
    }
  }
  throw std::logic_error("no timer " + std::string(name) + " in " + name_);
}

}  // namespace ui
