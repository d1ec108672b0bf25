#include "game/school/SchoolYears.h"

#include <string>

#include "game/endings/Ending.h"
#include "game/school/Calendar.h"
#include "game/school/EventChoice.h"
#include "game/school/EventTable.h"
#include "game/school/Form1.h"
#include "game/school/Form3.h"
#include "game/school/Module1.h"
#include "ui/Clock.h"
#include "ui/Events.h"

namespace school {

void RunSchoolYears() {
  forms::Form1.Show();
  forms::Form3.Show();

  SchoolYear = 1;
  Month = 4;
  Day = 6;
  TimeStopped = kFalse;
  ui::Clock& clock = ui::ClockSeam::Get();
  Form1& window = *forms::Form1;

  while (SchoolYear < 4) {
    ui::DoEvents();
    AdvanceDate(SchoolYear, Month, Day);
    ui::DoEvents();
    clock.Sleep(10);
    window.Command1.SetFocus();
    ShowDate(SchoolYear, Month, Day);
    CurrentEvent = PickEvent(Month, Day);
    ShowEventPicture(CurrentEvent);
    if (TimeStopped != kFalse) {
      RunEvent(CurrentEvent);
      // The way on has the focus, so that Space or Enter lets time run again (and a screen
      // reader says what it does); the next day gives 時間よ止まれ the focus back.
      forms::Form3->Command1.SetFocus();
      ui::WaitWhile([] { return TimeStopped != kFalse; });
    }
  }

  forms::Form3->Hide();
  forms::Form1.Unload();

  // Graduation day. The confession window stays open when this returns; from then on the
  // game lives on its window events alone.
  endings::AskGraduationQuestion();
  endings::PlayScroll();
  endings::ShowConfession();
}

void ShowDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  Form1& window = *forms::Form1;
  window.Label1.SetCaption(YearLabel(year));
  window.Label2.SetCaption(DateLabel(month, day));
}

void ShowEventPicture(std::int16_t n) {
  Form1& window = *forms::Form1;
  window.Image2.SetPicture(window.Image1[n].Picture());
  // A screen reader names the picture by the event's place.
  window.Image2.SetDescription(EventPlace(n));
}

void RunEvent(std::int16_t n) {
  EventText event;
  if (LookUpEvent(n, event)) {
    ShowEventMessage(event.name, event.line, event.retort, event.change, event.place);
  }
}

void ShowEventMessage(std::string_view name, std::string_view line, std::string_view retort,
                      std::int16_t change, std::string_view place) {
  Form3& message = *forms::Form3;
  message.Cls();
  std::string told;
  for (const std::string& text : EventMessageLines(name, line, retort, change, place)) {
    message.Print(text);
    told += (told.empty() ? "" : "\n") + text;
  }
  // Said at once: the lines are printed in a window that does not have the focus.
  message.Announce(told);
  AddToDegree(name, change);
}

}  // namespace school
