/*
 * Briefs the player in four message boxes, loads the main window, fills its hidden picture holders
 * and then runs the school years. The holders have to be full before the calendar loop starts,
 * because each day takes its picture from the holder with the event's number.
 */
#include "game/school/StartGame.h"

#include <string>

#include "game/school/Form1.h"
#include "game/school/Module1.h"
#include "game/school/SchoolYears.h"
#include "ui/MessageBox.h"
#include "ui/Picture.h"

namespace school {

std::string EventPictureFile(std::int16_t n) {
  // The number's text with a sign position (a space before a non-negative number), less that
  // first character, with "0" in front; its last two characters are the two digits.
  std::string withSign(n < 0 ? "-" : " ");
  withSign += std::to_string(n < 0 ? -n : n);
  std::string padded("0");
  padded += withSign.substr(1);
  std::string file("EVE");
  // For 7 the padded text "07" is kept whole; for 12 it is "012" and loses its zero. Above 99 only
  // the last two digits would survive, so 100 would name event 0's file.
  file += padded.substr(padded.size() - 2);
  file += ".";
  file += "BMP";
  return file;
}

void LoadEventPictures() {
  for (std::int16_t n = 0; n <= 25; ++n) {
    forms::Form1->Image1[n].SetPicture(ui::LoadPicture(EventPictureFile(n)));
  }
}

void StartGame() {
  const std::string lineBreak(kLineBreak);

  ui::MsgBox("このゲームの目的は、前作に増してぽてぺんだから、よく聞け。" + lineBreak +
                 "チミは、今日、晴れて（雨でもね）（またか）「聖ポテペ高校」に入学したっす。"
                 "これから卒業までの3年間、チミの前に現れる女の子と楽しい高校生活をおくるんす。",
             ui::MsgButtons::Ok, ui::MsgIcon::Information, "説明なのねん (1/3)");
  ui::MsgBox(
      "そして卒業式の日、校庭の「伝説の樹」の下で、最高に仲良しこよし"
      "の女の子から愛の告白を受けるのだ。うひょひょ。憎いネ。",
      ui::MsgButtons::Ok, ui::MsgIcon::Information, "説明なのねん (2/3)");
  ui::MsgBox(
      "３年間なんて、あっという間だぞ。前作よりは、少し遅くしてあるけんどもね。"
      "それでは、えんぢょい、ポテペンライフｍｋ２！",
      ui::MsgButtons::Ok, ui::MsgIcon::Information, "説明なのねん (3/3)");
  ui::MsgBox(
      "そうそう、前作にない機能として（あったかも）、親友の女子雄（「よしお」じゃなくて、「じょしお"
      "」）に電話することが出来るぞ。" +
          lineBreak +
          "じゃ、ファイル読み込むからしばらく待ちやがりませ。んで、いきなりゲームが始まるから驚くな"
          "。" +
          lineBreak + "3年間なんて本当に早いからな。一瞬一瞬を大事に白金台（もうどうでもいいや）！",
      ui::MsgButtons::Ok, ui::MsgIcon::Information, "Here we GO!");

  // Loaded without being shown; RunSchoolYears shows it once the pictures are in.
  forms::Form1.Load();
  LoadEventPictures();

  RunSchoolYears();
}

}  // namespace school
