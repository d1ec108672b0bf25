/*
 * Tests the table that turns an event number into what the player reads and into a change of a
 * heroine's degree. LookUpEvent fills an EventText, EventMessageLines builds the message from its
 * fields, and AddToDegree applies the change to the global PotepenDegree. Event 1 draws a random
 * variant, so the tests script the generator where the draw or the number of draws matters.
 */
#include "game/school/EventTable.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/school/EventChoice.h"
#include "game/school/Module1.h"
#include "tests/support/ScriptedRandom.h"

namespace school {
namespace {

// Sets no random script, so it suits events whose text is fixed; event 1 would give varying lines.
std::vector<std::string> MessageFor(std::int16_t n) {
  EventText text;
  EXPECT_TRUE(LookUpEvent(n, text));
  return EventMessageLines(text.name, text.line, text.retort, text.change, text.place);
}

TEST(EventTable, MessageLines) {
  struct Case {
    std::int16_t event;
    std::vector<std::string> lines;
  };
  // The order is place, speech with the speaker's name, retort and degree line.
  const Case cases[] = {
      {0,
       {"［学校］",
        "螺子野　沙希：「勉強教えてね。宿題みせてね。ついでに、ヤキソバパンかってこい。」",
        "ぽてぺん！", "螺子野　沙希のぽてぺん度が1上がった。"}},
      // The mysterious woman gets no degree line.
      {3,
       {"［学校］", "謎の女：「あっ、ごめんなさーい。」",
        "いてて…　なんで学校内を車が…しかも館林ナンバー。群馬からはるばる…"}},
      {5,
       {"［ぽてぺ公園］",
        "螺子野　沙希：「公園でデートといえば、ハトにポップコーン。とーととと。」",
        "ポップコーン正一、正二ロボ！それをあんたどこで！",
        "螺子野　沙希のぽてぺん度が1下がった。"}},
      {24,
       {"［バレンタインデー］",
        "板角　ゆかり：「のぉぉぉんびりしてたら、チョコレートにまでいたらなかったのですーー…」",
        "カカオ…", "板角　ゆかりのぽてぺん度が10上がった。"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageFor(c.event), c.lines) << "event " << c.event;
  }
}

TEST(EventTable, DegreeLineShowsTheSizeOfTheChange) {
  // The sign chooses between the words for rising and falling, and the number is shown without it:
  // -12 reads as "12下がった".
  EXPECT_EQ(EventMessageLines(kTakoName, "a", "b", -12, "c").back(),
            "湯出田　タ子のぽてぺん度が12下がった。");
  EXPECT_EQ(EventMessageLines(kYukariName, "a", "b", 7, "c").back(),
            "板角　ゆかりのぽてぺん度が7上がった。");
  // Only the exact name silences the degree line.
  EXPECT_EQ(EventMessageLines("謎の女？", "a", "b", 7, "c").size(), 4u);
}

TEST(EventTable, AddToDegreeByName) {
  struct Case {
    std::string_view name;
    std::int16_t change;
    std::array<std::int16_t, 5> degrees;
  };
  // Slots 1 to 4 belong to Nejino, Tako, Yukari and Nazo in that order, and slot 0 stays 0. A name
  // that matches none of them exactly changes nothing.
  const Case cases[] = {
      {kNejinoName, 10, {0, 10, 0, 0, 0}},
      {kTakoName, -1, {0, 0, -1, 0, 0}},
      {kYukariName, 5, {0, 0, 0, 5, 0}},
      {kNazoName, 7, {0, 0, 0, 0, 7}},
      {"螺子野 沙希", 3, {0, 0, 0, 0, 0}},  // ASCII space: not her name
      {"", 3, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // PotepenDegree is global and AddToDegree adds to it, so without a reset the cases would pile
    // up.
    PotepenDegree = {};
    AddToDegree(c.name, c.change);
    EXPECT_EQ(PotepenDegree, c.degrees) << c.name;
  }
  // Starting from 4, the changes give 4 - 1 + 10 = 13, which shows that they accumulate rather
  // than replace.
  PotepenDegree = {0, 4, 0, 0, 0};
  AddToDegree(kNejinoName, -1);
  AddToDegree(kNejinoName, 10);
  EXPECT_EQ(PotepenDegree[1], 13);
  // Leaves the global at zero for whichever test runs next.
  PotepenDegree = {};
}

TEST(EventTable, EventOneDrawsItsVariant) {
  struct Case {
    float draw;
    std::string_view line, retort;
  };
  // The draws come from the bottom, the middle and the very top of the range from 0 to 1, one for
  // each of the three variants.
  const Case cases[] = {
      {0.0f, "ねぇ、帰りに写経していかない？", "ぺんぽて！"},
      {0.5f, "ねぇ、お茶つんでかない？", "どしぇー！"},
      {std::nextafter(1.0f, 0.0f), "ねぇ、無縁仏にクサモチ具えていかない？", "しぶい！"},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedRandom random({c.draw});
    EventText text;
    ASSERT_TRUE(LookUpEvent(1, text));
    EXPECT_EQ(random.draws(), 1u);
    EXPECT_EQ(text.place, "学校");
    EXPECT_EQ(text.name, kTakoName);
    EXPECT_EQ(text.change, 1);
    EXPECT_EQ(text.line, c.line);
    EXPECT_EQ(text.retort, c.retort);
  }
}

TEST(EventTable, OnlyEventOneDraws) {
  for (std::int16_t n = 0; n <= 25; ++n) {
    testing_support::ScriptedRandom random({0.5f});
    EventText text;
    ASSERT_TRUE(LookUpEvent(n, text)) << n;
    // An extra draw in any other event would shift the random sequence and so change the events
    // picked on later days.
    EXPECT_EQ(random.draws(), n == 1 ? 1u : 0u) << "event " << n;
  }
}

TEST(EventTable, NumbersOutsideTheTableAreNotEvents) {
  // -1 is what FixedDateEvent returns for a date without an event, and 26 is the first number past
  // the table.
  for (const std::int16_t n : {-1, 26, -100, 32767}) {
    testing_support::ScriptedRandom random({});
    // Filled beforehand to show that a failed lookup leaves the caller's text as it was.
    EventText text{"p", "n", "l", "r", 3};
    EXPECT_FALSE(LookUpEvent(n, text)) << n;
    EXPECT_EQ(text.place, "p");
    EXPECT_EQ(text.change, 3);
  }
}

TEST(EventTable, EveryEventHasAHeroineAndAChange) {
  for (std::int16_t n = 0; n <= 25; ++n) {
    testing_support::ScriptedRandom random({0.0f});
    EventText text;
    ASSERT_TRUE(LookUpEvent(n, text));
    EXPECT_TRUE(text.name == kNejinoName || text.name == kTakoName || text.name == kYukariName ||
                text.name == kNazoName)
        << "event " << n;
    // The message knows only a rise or a fall, so a change of 0 would have no fitting degree line.
    EXPECT_NE(text.change, 0) << "event " << n;
    EXPECT_LE(std::abs(text.change), 10) << "event " << n;
    EXPECT_FALSE(text.place.empty() || text.line.empty() || text.retort.empty()) << n;
  }
}

TEST(EventTable, FestivalDatesTellTheirFestival) {
  struct Case {
    std::int16_t month, day;
    std::string_view place, name;
  };
  const Case cases[] = {
      {1, 1, "初詣", kNejinoName},          {2, 14, "バレンタインデー", kYukariName},
      {6, 10, "運動会", kTakoName},         {6, 11, "運動会", kNejinoName},
      {8, 16, "テニス部合宿", kYukariName}, {8, 17, "化学部合宿", kTakoName},
      {11, 11, "文化祭", kYukariName},      {11, 12, "文化祭", kNejinoName},
      {12, 25, "クリスマス", kTakoName},
  };
  for (const Case& c : cases) {
    EventText text;
    // Joins the two tables: 14 February gives event 24, whose text must name Valentine's Day and
    // Yukari. A date that lost its event would give -1 and stop here.
    ASSERT_TRUE(LookUpEvent(FixedDateEvent(c.month, c.day), text));
    EXPECT_EQ(text.place, c.place) << c.month << "/" << c.day;
    EXPECT_EQ(text.name, c.name) << c.month << "/" << c.day;
  }
}

}  // namespace
}  // namespace school
