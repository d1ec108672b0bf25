#pragma once

#include <string>
#include <string_view>

#include "ui/Seam.h"

namespace ui {

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct MessageRequest {
  std::string text;
  std::string title;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  Answer defaultAnswer = Answer::Ok;
};

// Shows a modal message box and returns the answer.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual Answer Show(const MessageRequest& request) = 0;
  static MessageBoxes& Real();
};

using MessageBoxSeam = Seam<MessageBoxes>;

// The title a message box gets when it is given none.
void SetApplicationTitle(std::string_view title);
const std::string& ApplicationTitle();

// A modal message box. Line breaks in `text` may be written as CR LF, LF CR, LF or CR.
// With Yes and No, `defaultAnswer` says which button Enter presses.
Answer MsgBox(std::string_view text, MsgButtons buttons = MsgButtons::Ok,
              MsgIcon icon = MsgIcon::None, std::string_view title = {},
              Answer defaultAnswer = Answer::Yes);

}  // namespace ui
