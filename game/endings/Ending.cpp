#include "game/endings/Ending.h"

#include <utility>

#include "game/endings/Form2.h"
#include "game/endings/ending1.h"
#include "game/school/Module1.h"
#include "ui/Events.h"
#include "ui/MessageBox.h"

namespace endings {
namespace {

// The names the heroines confess under, by heroine number - 1.
constexpr std::array<std::string_view, 4> kConfessionNames = {"螺子野　沙希", "湯出田　タ子",
                                                              "板角　ゆかり", "謎野　恩菜"};

}  // namespace

Confession ChooseConfession(const std::array<std::int16_t, 5>& degrees) {
  Confession result{.best = -999, .slot = kGagPortrait, .name = {}};
  for (std::int16_t h = 1; h <= 4; ++h) {
    if (degrees[h] > result.best) {
      result.best = degrees[h];
      result.slot = static_cast<std::int16_t>(h - 1);
      result.name = kConfessionNames[h - 1];
    }
  }
  return result;
}

std::string ConfessionText(const Confession& confession) {
  std::string text;
  if (confession.Gag()) {
    text =
        "「なんだ、おまえモテないなぁ。俺っち、伝説の木下ｍｋ２。こう見えても女。つきあってやって"
        "もよろしくてよ。」";
  } else {
    text = "「";
    text += confession.name;
    text += "でーす。つきあってチョ。」";
  }
  text += school::kLineBreak;
  text += "ぽてぺん！";
  return text;
}

std::array<std::string, 5> RollOrder(std::int16_t endingSlot) {
  std::array<std::string, 5> pictures = {"end0.bmp", "end1.bmp", "end3.bmp", "end2.bmp",
                                         "end4.bmp"};
  // The confessing heroine's own picture comes last; hers moves into the freed place.
  std::swap(pictures.at(4), pictures.at(endingSlot));
  return pictures;
}

std::string CreditText() {
  const std::string s = "\r\n\n";
  return "ぽてぺりあ" + s + "螺子野沙希" + s + "板角ゆかり" + s + "湯出田タ子" + s + "謎野恩菜" +
         s + "伝説の木下Ⅱ" + s + "zazave" + s + s + s + "Presented by" + s + "Ｐｅｌｋａｎｏ";
}

void AskGraduationQuestion() {
  while (ui::MsgBox(
             "さて、松本松本（またかよ）！、いよいよ、卒業式の日だ。伝説の樹の下でチミに告白するた"
             "めに待っているのはどの娘かな！？！？",
             ui::MsgButtons::YesNo, ui::MsgIcon::Information, "卒業式",
             ui::Answer::No) == ui::Answer::No) {
  }
}

void PlayScroll() {
  forms::ending1.Show();
  ui::WaitWhile([] { return forms::ending1.Visible(); });
  forms::ending1.Unload();
}

void ShowConfession() {
  school::CurrentEvent = kGagEnding;
  const Confession confession = ChooseConfession(school::PotepenDegree);
  Form2& window = *forms::Form2;
  window.Image1.SetPicture(window.Image2[confession.slot].Picture());
  forms::Form2.Show();
  // No events run between here and the return: the click comes only after the text is set.
  window.Image1.SetPicture(window.Image2[confession.Portrait()].Picture());
  window.Label1.SetCaption(ConfessionText(confession));
  // Her words, and how to go on, said as she appears.
  window.Announce(window.Label1.Caption() + "\n" + window.AccessibleDescription());
  school::CurrentEvent = confession.EndingSlot();
}

}  // namespace endings
