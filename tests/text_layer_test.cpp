#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text_rules.h"
#include "scenario.h"

namespace lotto {

// gtest finds this by argument-dependent lookup, so it has to stand in lotto itself and not in the
// unnamed namespace; it makes a failed comparison show the texts readably.
void PrintTo(const CanvasText& text, std::ostream* out) {
  *out << '"' << text.text << "\" at " << text.x << ", " << text.y;
}

namespace {

using Texts = std::vector<CanvasText>;

struct OverdrawCase {
  const char* what;
  void (*act)(Primitives& io);
  Texts left;
};

// What each change leaves of "ABCDEFGH" at (70, 100): its cells are
// x 70..125 in steps of 7, rows 100..115, their middles at x 73, 80, ..., 122
// and y 108. A box or picture that takes a cell hides all of this one word.
TEST(TextLayer, LaterTextsAndBoxesTakeTheCellsWhoseMiddleTheyCover) {
  const OverdrawCase cases[] = {
      {"a shorter text at its place",
       [](Primitives& io) { io.DRAW_TEXT(70, 100, "XY"); },
       {{70, 100, "XY"}, {84, 100, "CDEFGH"}}},
      {"a text inside splits it",
       [](Primitives& io) { io.DRAW_TEXT(91, 100, "12"); },
       {{70, 100, "ABC"}, {91, 100, "12"}, {105, 100, "FGH"}}},
      {"a text off the cells, up to a middle",
       [](Primitives& io) { io.DRAW_TEXT(80, 100, "x"); },
       {{70, 100, "A"}, {80, 100, "x"}, {84, 100, "CDEFGH"}}},
      {"a text off the cells, past a middle",
       [](Primitives& io) { io.DRAW_TEXT(81, 100, "x"); },
       {{70, 100, "AB"}, {81, 100, "x"}, {91, 100, "DEFGH"}}},
      {"a text eight rows lower",
       [](Primitives& io) { io.DRAW_TEXT(70, 108, "Q"); },
       {{77, 100, "BCDEFGH"}, {70, 108, "Q"}}},
      {"a text seven rows higher",
       [](Primitives& io) { io.DRAW_TEXT(70, 93, "Q"); },
       {{70, 93, "Q"}, {77, 100, "BCDEFGH"}}},
      {"texts a few rows into it",
       [](Primitives& io) { io.DRAW_TEXT(70, 109, "Q"), io.DRAW_TEXT(70, 92, "P"); },
       {{70, 92, "P"}, {70, 100, "ABCDEFGH"}, {70, 109, "Q"}}},
      {"blanks erase and stand for nothing",
       [](Primitives& io) { io.DRAW_TEXT(70, 100, "   "); },
       {{91, 100, "DEFGH"}}},
      {"a text keeps its own blanks",
       [](Primitives& io) { io.DRAW_TEXT(70, 100, "9  "); },
       {{70, 100, "9  "}, {91, 100, "DEFGH"}}},
      {"a box of one pixel row through the middles", [](Primitives& io) { io.FILL_BOX(84, 108, 97, 108); }, {}},
      {"a box of one column through the last middle", [](Primitives& io) { io.FILL_BOX(122, 0, 122, 439); }, {}},
      {"boxes along its edges",
       [](Primitives& io) { io.FILL_BOX(123, 0, 639, 439), io.FILL_BOX(0, 109, 639, 439); },
       {{70, 100, "ABCDEFGH"}}},
      {"an outline across it", [](Primitives& io) { io.FRAME_BOX(60, 90, 100, 110); }, {{70, 100, "ABCDEFGH"}}},
      {"a picture without texts",
       [](Primitives& io) {
         Picture empty = io.SAVE_AREA(0, 0, 59, 59);
         io.RESTORE_AREA(100, 100, empty);
       },
       {}},
  };
  for (const OverdrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrimitives io;
    io.DRAW_TEXT(70, 100, "ABCDEFGH");
    c.act(io);
    EXPECT_EQ(io.canvas().texts().texts(), c.left);
  }
}

// What a box leaves of "Saldo: -79020 DM" at (70, 100): the cell of
// character i spans x 70 + 7 i to 76 + 7 i.
TEST(TextLayer, ABoxLeavesTheWholeWordsBesideIt) {
  const struct {
    const char* what;
    int x1, x2;
    Texts left;
  } cases[] = {
      {"a box over a word", 119, 160, {{70, 100, "Saldo: "}, {161, 100, " DM"}}},
      {"a box over part of a word", 133, 153, {{70, 100, "Saldo: "}, {161, 100, " DM"}}},
      {"a box over the last letter", 178, 639, {{70, 100, "Saldo: -79020 "}}},
      {"a box over the first letter", 0, 73, {{112, 100, " -79020 DM"}}},
      {"a box over a blank", 164, 164, {{70, 100, "Saldo: -79020"}, {168, 100, "DM"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrimitives io;
    io.DRAW_TEXT(70, 100, "Saldo: -79020 DM");
    io.FILL_BOX(c.x1, 100, c.x2, 115);
    EXPECT_EQ(io.canvas().texts().texts(), c.left);
  }
}

TEST(TextLayer, OnlyCellsOnTheCanvasStand) {
  ScriptedPrimitives io;
  io.DRAW_TEXT(630, 0, "ABCD");  // the canvas draws cells that start left of 640
  io.DRAW_TEXT(-7, 20, "xAB");
  io.DRAW_TEXT(0, 440, "below");
  io.DRAW_TEXT(0, -16, "above");
  EXPECT_EQ(io.canvas().texts().texts(), (Texts{{630, 0, "AB"}, {0, 20, "AB"}}));
}

TEST(TextLayer, APictureBringsBackTheTextsItWasSavedWith) {
  ScriptedPrimitives io;
  io.DRAW_TEXT(70, 100, "ABCDEFGH");
  io.DRAW_TEXT(0, 424, "Zeile");
  Picture screen = io.SAVE_AREA(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  // Exactly the cells of C and D, x 84 to 90 and 91 to 97. Restored at (300, 200), their text
  // moves along with the pixels.
  Picture middle = io.SAVE_AREA(84, 100, 97, 115);
  io.SET_FILL(8);
  io.FILL_BOX(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
  io.DRAW_TEXT(10, 10, "Ansicht");
  io.RESTORE_AREA(0, 0, screen);
  EXPECT_EQ(io.canvas().texts().texts(), (Texts{{70, 100, "ABCDEFGH"}, {0, 424, "Zeile"}}));
  io.RESTORE_AREA(300, 200, middle);
  EXPECT_EQ(io.canvas().texts().texts(), (Texts{{70, 100, "ABCDEFGH"}, {300, 200, "CD"}, {0, 424, "Zeile"}}));
}

TEST(TextLayer, GrowsItsGenerationOnlyWhenTheTextsChange) {
  ScriptedPrimitives io;
  const TextLayer& layer = io.canvas().texts();
  io.DRAW_TEXT(98, 176, "      1");
  const auto drawn = layer.generation();
  io.SET_COLOR(kRed);
  io.DRAW_TEXT(98, 176, "      1");  // a counter drawn again as it was
  io.DRAW_TEXT(300, 300, "    ");    // blanks on nothing
  io.FILL_BOX(0, 0, 50, 50);
  EXPECT_EQ(layer.generation(), drawn);
  io.DRAW_TEXT(98, 176, "      2");
  EXPECT_GT(layer.generation(), drawn);
}

// The texts standing after each step of a game read back from the pixels
// cell by cell: no text stands where it was painted over. A cell that
// another text reaches into may differ at its edge.
class StandingTexts : public Scenario {
 protected:
  void expectTextsReadBack() const {
    const Texts texts = io.canvas().texts().texts();
    ASSERT_FALSE(texts.empty());
    for (const CanvasText& text : texts)
      for (std::size_t i = 0; i < text.text.size(); ++i) {
        const int x = text.x + static_cast<int>(i) * kCellWidth;
        if (io.screenText(x, text.y, 1)[0] == text.text[i]) continue;
        const bool reached = std::any_of(texts.begin(), texts.end(), [&](const CanvasText& other) {
          return &other != &text && other.x < x + kCellWidth &&
                 other.x + static_cast<int>(other.text.size()) * kCellWidth > x && other.y < text.y + kCellHeight &&
                 other.y + kCellHeight > text.y;
        });
        EXPECT_TRUE(reached) << "cell " << i << " of \"" << text.text << "\" at " << text.x << ", " << text.y;
      }
  }
  // True when the text is whole words of a text drawn at its place or
  // before it on its row, as it was drawn there.
  bool wholeWordsAsDrawn(const CanvasText& text) const {
    const auto length = text.text.size();
    return std::any_of(io.texts().begin(), io.texts().end(), [&](const ScriptedPrimitives::Text& drawn) {
      const int offset = text.x - drawn.x;
      if (drawn.y != text.y || offset < 0 || offset % kCellWidth != 0) return false;
      const auto first = static_cast<std::size_t>(offset / kCellWidth);
      if (first + length > drawn.text.size() || drawn.text.compare(first, length, text.text) != 0) return false;
      const bool wordStarts = first == 0 || drawn.text[first - 1] == ' ' || text.text.front() == ' ';
      const bool wordEnds =
          first + length == drawn.text.size() || drawn.text[first + length] == ' ' || text.text.back() == ' ';
      return wordStarts && wordEnds;
    });
  }
  bool stands(const CanvasText& text) const {
    const Texts texts = io.canvas().texts().texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(StandingTexts, ReadBackThroughSetupRunAndAnInformationView) {
  chooseFullSystem(13, 4);
  std::vector<std::vector<int>> numbers(4);
  for (int p = 0; p < 4; ++p)
    for (int k = 1; k <= 13; ++k) numbers[static_cast<std::size_t>(p)].push_back(k + 3 * p);
  enterNumbers({"Anna", "Bernd", "Carla", "Dieter"}, numbers);
  EXPECT_TRUE(stands({30, 401, "Voll - System:  13 Zahlen   /   4 Spieler      "}));
  expectTextsReadBack();

  io.answer(2);  // Zufall
  io.answer(2);  // 1 Jahr
  io.answer(2);  // Schnell
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  EXPECT_TRUE(stands({20, 8, "52 Ziehung"}));
  const int counterColumns[] = {14, 36, 58, 80};
  for (int p = 1; p <= 4; ++p) {
    const ClassCounts counters = classCounts(lotto, p);
    for (int row = 0; row < 7; ++row)
      EXPECT_TRUE(stands({counterColumns[p - 1] * kCellWidth, (11 + row) * kCellHeight,
                          pictureText(counters[static_cast<std::size_t>(row)])}))
          << "player " << p << ", class row " << row;
  }
  expectTextsReadBack();

  lotto.L_SECHS(1) = 1;  // a win to look at
  lotto.P_TREFFER_PRINTEN();
  const Texts gameScreen = io.canvas().texts().texts();
  io.click(50, 35);    // Anna
  io.answer(2);        // "6 er"
  io.click(300, 300);  // leaves her win history
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_EQ(io.canvas().texts().texts(), gameScreen);
}

// The box of a typed draw stands over the middle of the game screen: of the
// texts it covers in part, what shows is read in whole words, as "      3 "
// of "      3 er", or not at all, as the "r" of the last player's "      3 er".
TEST_F(StandingTexts, TheBoxOfATypedDrawLeavesWholeWordsOfTheGameScreen) {
  chooseFullSystem(6, 4);
  enterNumbers({"Anna", "Bernd", "Carla", "Dieter"},
               {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}, {1, 2, 3, 10, 11, 12}});
  io.answer(2);  // Zufall
  io.answer(2);  // 1 Jahr
  io.answer(2);  // Schnell
  lotto.P_AUSWAHL(MenuEntry::kNewGame);
  io.answer(1);  // a new game
  io.answer(1);  // Eingabe
  // The script ends where the program waits for the first number.
  EXPECT_THROW(lotto.P_AUSWAHL(MenuEntry::kNewGame), ScriptError);
  ASSERT_TRUE(stands({182, 96, "Bitte geben Sie die Lottozahlen ein."}));
  expectTextsReadBack();
  for (const CanvasText& text : io.canvas().texts().texts())
    EXPECT_TRUE(wholeWordsAsDrawn(text)) << "\"" << text.text << "\" at " << text.x << ", " << text.y;
  EXPECT_TRUE(stands({20, 175, "      3 "}));
}

}  // namespace
}  // namespace lotto
