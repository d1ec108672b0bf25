/*
 * Keeps the 26 school events in a compile-time table and turns them into message texts and degree
 * changes. On a stopped day RunEvent copies a row out with LookUpEvent, ShowEventMessage prints
 * what EventMessageLines builds from it, and AddToDegree then applies the change. EventPlace
 * serves the description of the day's picture, whether time is stopped or not. The event number is
 * also the row index, and the only shared state written here is PotepenDegree.
 */
#include "game/school/EventTable.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "game/school/EventChoice.h"
#include "game/school/Module1.h"

namespace school {

namespace {

struct EventRow {
  std::int16_t number;
  // HeroineNumber compares this name in full, so a row whose name differs from the constants by
  // even a space would change no degree.
  std::string_view place, name;
  std::int16_t change;
  std::string_view line, retort;
};

// By event number: place, heroine, degree change, her line, the player's retort.
constexpr std::array<EventRow, 26> kEvents = {{
    {0, "学校", kNejinoName, 1, "勉強教えてね。宿題みせてね。ついでに、ヤキソバパンかってこい。",
     "ぽてぺん！"},
    {1, "学校", kTakoName, 1, {}, {}},  // lines: kTakoVariants
    {2, "学校", kYukariName, 1, "こーーのーーじゅーーぎょーーうーーのーーなーーいーーよーーう…",
     "ぽてぺん！まどろっこしい！（しかも数学じゃなくて算数だ！）"},
    {3, "学校", kNazoName, 7, "あっ、ごめんなさーい。",
     "いてて…　なんで学校内を車が…しかも館林ナンバー。群馬からはるばる…"},
    {4, "学校", kNazoName, 7, "あっ、ごめんなさーい。",
     "いてー！　馬にけられたー。　な、なんで校内に馬が…"},
    {5, "ぽてぺ公園", kNejinoName, -1, "公園でデートといえば、ハトにポップコーン。とーととと。",
     "ポップコーン正一、正二ロボ！それをあんたどこで！"},
    {6, "コンサート会場（後楽園ホール）", kTakoName, -1, "キャー！ぺろ吉ー！もう最高！！",
     "ちぇっ。笑点の公開録画かよ…"},
    {7, "図書館", kYukariName, -1,
     "とーーしょーーかーーんーーはーーしーーずーーかーーでーーねーーむーーくー…", "んごがーー"},
    {8, "遊園地", kTakoName, 1, "キャー！このジェットコースター、長くて最高！",
     "なに！一周５時間半だって！？すげー。"},
    {9, "植物園", kYukariName, 1,
     "まぁぁぁぁぁぁ｡お花に話し掛けると言葉を理解するって本当なのですねぇぇぇ。",
     "そりゃフラワーロックだ！今時それをどこで！？"},
    {10, "カラオケ", kNejinoName, 1, "カラオケといえば雅楽よーーー！キャー！", "厳かだね。"},
    {11, "ゲーセン", kTakoName, 1, "やったぁ！またＵＦＯを捕獲よ！！",
     "ゆ、ＵＦＯキャッチャーって、念波でＵＦＯを捕らえる遊びだったのか！"},
    {12, "プラネタリウム", kYukariName, 1,
     "まぁぁぁぁ。くーーらーーくーーてーーねーーむーーくーなーーってー…",
     "どうでもいいけどこのプラネタリウム、東京の夜空だけ映しておもしろいのか…"},
    {13, "ショッピング", kNejinoName, 1, "今日は楽しいショッピング！うひょひょ。", "それはホ…"},
    {14, "スキー", kNejinoName, 2, "スキーはお得意よ！それー！時速３光年！",
     "前作に増して速くて長いな。"},
    {15, "スケート", kYukariName, 2, "スケーートーーはーーとーーくーーいーーなーーんでーーすーー",
     "モジモジ君かい！"},
    {16, "プール", kTakoName, 2, "どう！？素敵な水着でしょ！",
     "その、男性雑誌でよく見るヤツ、消しじゃなくて水着だったのか！！"},
    {17, "文化祭", kYukariName, 5, "きょーーうーーはーーしゅーーやーーくーーでーーすーー",
     "「勧進帳」か…板角さんは歌舞伎が似合うなぁ…"},
    {18, "文化祭", kNejinoName, 5, "この学校の伝統よ！へいらっしゃい！",
     "前作のＣＧ使いまわしたなー！！"},
    {19, "運動会", kTakoName, 5, "私、大玉転がしに出るの！！応援してね！",
     "わかり辛いけど、それ「土地ころがし」じゃない？…"},
    {20, "運動会", kNejinoName, 5, "あ、ダンスの相手はあなただったのね！", "ランバダ！？！？"},
    {21, "テニス部合宿", kYukariName, 5, "うをーりゃー！素振り５億回！！",
     "ば…板角さん…クラブになるとはりきるね…"},
    {22, "化学部合宿", kTakoName, 5, "やったぁ！フロンガス生成成功よ！",
     "化学部の合宿って山の中でこんなことしてるのか…オゾンが…"},
    {23, "初詣", kNejinoName, 10, "わーはははは！！初詣と初日の出をいっぺんに！！", "合理的！"},
    {24, "バレンタインデー", kYukariName, 10,
     "のぉぉぉんびりしてたら、チョコレートにまでいたらなかったのですーー…", "カカオ…"},
    {25, "クリスマス", kTakoName, 10, "ニーハオ。", "そのサンタさん、なんか間違ってますよ…"},
}};

// The numbers only guard the order of the rows above.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kEvents.size(); ++i) {
    if (kEvents[i].number != static_cast<std::int16_t>(i)) {
      return false;
    }
  }
  return true;
}
// A dropped row fails here too: the array keeps its 26 elements, the last would be zero-filled,
// and its number 0 is not 25. Lookups can therefore index by n without searching.
static_assert(RowsInOrder());

struct Variant {
  std::string_view line, retort;
};

// Event 1 says something different each time it is told.
constexpr std::array<Variant, 3> kTakoVariants = {{
    {"ねぇ、帰りに写経していかない？", "ぺんぽて！"},
    {"ねぇ、お茶つんでかない？", "どしぇー！"},
    {"ねぇ、無縁仏にクサモチ具えていかない？", "しぶい！"},
}};

// 1 to 4 for the heroines' printed names, 0 for anything else.
int HeroineNumber(std::string_view name) {
  if (name == kNejinoName) {
    return 1;
  }
  if (name == kTakoName) {
    return 2;
  }
  if (name == kYukariName) {
    return 3;
  }
  if (name == kNazoName) {
    return 4;
  }
  return 0;
}

}  // namespace

bool LookUpEvent(std::int16_t n, EventText& out) {
  // A rejected number leaves out untouched, so the caller must check the result before reading it.
  // The lower bound is needed because n is signed.
  if (n < 0 || n >= static_cast<std::int16_t>(kEvents.size())) {
    return false;
  }
  const EventRow& row = kEvents[n];
  out.place = row.place;
  out.name = row.name;
  out.change = row.change;
  out.line = row.line;
  out.retort = row.retort;
  // Row 1 has empty texts, so both are filled in here. Taking 1 off the draw relies on it being 1
  // to 3 and gives index 0 to 2. Line and retort come from one draw, which keeps each retort with
  // the line it answers.
  if (n == 1) {
    const Variant& variant = kTakoVariants[RandomUpTo(3) - 1];
    out.line = variant.line;
    out.retort = variant.retort;
  }
  return true;
}

std::string_view EventPlace(std::int16_t n) {
  if (n < 0 || n >= static_cast<std::int16_t>(kEvents.size())) {
    return {};
  }
  return kEvents[n].place;
}

std::vector<std::string> EventMessageLines(std::string_view name, std::string_view line,
                                           std::string_view retort, std::int16_t change,
                                           std::string_view place) {
  std::vector<std::string> lines;
  lines.push_back("［" + std::string(place) + "］");
  lines.push_back(std::string(name) + "：「" + std::string(line) + "」");
  lines.emplace_back(retort);
  // The mysterious woman's degree changes silently.
  if (name != kNazoName) {
    // The sign picks the verb and the number is printed without it: event 5, with -1, ends in
    // 1下がった。 and event 14, with 2, in 2上がった。
    lines.push_back(std::string(name) + "のぽてぺん度が" + std::to_string(std::abs(change)) +
                    (change < 0 ? "下がった。" : "上がった。"));
  }
  return lines;
}

void AddToDegree(std::string_view name, std::int16_t change) {
  const int heroine = HeroineNumber(name);
  if (heroine != 0) {
    // There is no floor at zero: a -1 event on an untouched heroine leaves -1, which DegreeLevel
    // still maps to level 0. 謎の女 gets her 7 in element 4 even though the message leaves it out.
    PotepenDegree[heroine] = static_cast<std::int16_t>(PotepenDegree[heroine] + change);
  }
}

}  // namespace school
