// Names as long as a tip file holds them beside six numbers: 243 characters,
// far more than the ten a player can type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252_literal.h"
#include "systems/tip_format.h"
#include "systems_support.h"

namespace lotto {
namespace {

// Four players of a full system of 6, their names and numbers loaded from a
// file, and a game begun with a win for each.
class LongNames : public FileJourney {
 protected:
  LongNames() {
    chooseFullSystem(6, 4);
    std::string file;
    for (int p = 1; p <= 4; ++p) {
      names_.push_back(std::string(1, static_cast<char>('A' + p - 1)) + std::string(242, 'n'));
      file += tipFileLine(names_.back(), {1, 2, 3, 4, 5, 6 + p}) + "\r\n";
    }
    writeBytes(path("LANG.DAT"), file);
    io.chooseFile(path("LANG.DAT"));
    lotto.P_AUSWAHL(MenuEntry::kLoadTips);
    lotto.C_SPIEL_BEGONNEN = 1;
    lotto.L_ZIEHUNG = 30;
    for (int p = 1; p <= 4; ++p) lotto.L_DREI(p) = 3;
  }
  void SetUp() override {
    FileJourney::SetUp();
    ASSERT_EQ(names_.front().size(), longestTipFileName(6));
    ASSERT_EQ(lotto.C_TIPZ_GELADEN, 1);
  }

  std::vector<std::string> names_;
};

TEST_F(LongNames, TheGameScreenDrawsEachNameInsideItsPlayersTipBox) {
  // The tip boxes' right outlines and the number of cells left of them.
  const int outline[] = {156, 312, 464, 616};
  const std::size_t cells[] = {20, 20, 19, 19};
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    const int x = 15 + 155 * (p - 1);
    EXPECT_EQ(drawnAt(io, x, 30).text, names_[p - 1].substr(0, cells[p - 1]));
    EXPECT_EQ(io.canvas().pixel(outline[p - 1], 36), kBlack);
    EXPECT_EQ(lotto.X_NAME(p), names_[p - 1]);
  }
  EXPECT_EQ(io.canvas().pixel(619, 36), kDarkBlue);  // the frame's field
}

TEST_F(LongNames, TheInformationViewsDrawTheNameInsideTheirPanel) {
  const std::string line =
      ("Information für "_cp1252 + names_[3]).substr(0, 38);  // 38 cells from x 170 to the panel's edge
  io.click(500, 35);
  io.click(300, 300);
  lotto.P_AUSWAHL(MenuEntry::kOdds);
  EXPECT_EQ(drawnAt(io, 170, 40).text, line);
  lotto.L_SECHS(4) = 1;
  lotto.L_SECHSER(4, 1) = 12;
  io.clearRecords();
  io.click(500, 35);
  io.answer(2);  // "6 er"
  io.click(300, 300);
  lotto.P_AUSWAHL(MenuEntry::kWins);
  EXPECT_EQ(drawnAt(io, 170, 40).text, line);
}

TEST_F(LongNames, TheFileAndThePrintedSheetKeepTheWholeName) {
  io.chooseFile(path("WIEDER.DAT"));
  lotto.P_AUSWAHL(MenuEntry::kSaveTips);
  EXPECT_EQ(bytesOf(path("WIEDER.DAT")), bytesOf(path("LANG.DAT")));
  io.answer(1);  // "Danke"
  io.answer(4);  // player 4
  lotto.P_AUSWAHL(MenuEntry::kPrint);
  ASSERT_GE(io.printed().size(), 3u);
  EXPECT_EQ(io.printed()[2], "     Datenblatt für "_cp1252 + names_[3]);
}

}  // namespace
}  // namespace lotto
