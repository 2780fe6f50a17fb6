/*
 * Feeds scripted keys to the input routines and checks the returned value and its echo on screen.
 * Keys must be queued before the call, as an empty script throws. PRINT_AT takes columns and rows,
 * while screenText takes pixels: a column is 7 wide, a row 16 high.
 */
#include <gtest/gtest.h>

#include "platform/cp1252_literal.h"
#include "platform/scripted/scripted_primitives.h"

namespace lotto {
namespace {

class TypedInput : public ::testing::Test {
 protected:
  TypedInput() {
    io.SET_BACK_COLOR(kLightGrey);
    io.SET_COLOR(kBlack);
  }
  ScriptedPrimitives io;
};

TEST_F(TypedInput, InputTextWritesItsPromptAndEchoesAtTheCursor) {
  io.key('4');
  io.key('x');
  io.key(kKeyBackspace);
  io.key(0x4800);  // a cursor key: no character
  io.key('2');
  io.key(kKeyReturn);
  io.PRINT_AT(14, 10, "1. Zahl");
  EXPECT_EQ(io.INPUT_TEXT(), "42");
  EXPECT_EQ(io.screenText(14 * 7, 160, 12), "1. Zahl? 42 ");
}

TEST_F(TypedInput, InputTextStopsAtTwoHundredFiftyFiveCharacters) {
  io.type(std::string(300, '7'));
  io.PRINT_AT(0, 0, "");
  EXPECT_EQ(io.INPUT_TEXT(), std::string(255, '7'));
}

TEST_F(TypedInput, AnInputAskedAgainAtTheSamePlaceStartsClean) {
  io.type("123456");
  io.type("8");
  io.PRINT_AT(10, 5, "");
  io.INPUT_TEXT();
  io.PRINT_AT(10, 5, "");
  // The shorter "8" must also wipe the remains of "123456".
  EXPECT_EQ(io.INPUT_TEXT(), "8");
  EXPECT_EQ(io.screenText(70, 80, 9), "? 8      ");
}

TEST_F(TypedInput, InputNumberBeepsAtTextWithoutANumberAndReadsAgain) {
  io.type("abc");
  io.type("");
  io.type("12.7xyz");
  io.PRINT_AT(17, 6, "");
  EXPECT_EQ(io.INPUT_NUMBER(), 12);
  // "abc" and the empty line beep once each; "12.7xyz" then counts as 12.
  EXPECT_EQ(io.beeps(), 2);
  EXPECT_EQ(io.screenText(17 * 7, 96, 8), "12.7xyz ");
}

TEST_F(TypedInput, EditTextStartsFromTheTextAndKeepsItsLimit) {
  io.key(kKeyBackspace);
  io.key(0xFC);  // ü
  io.key(0xAC);  // refused
  io.key(0x81);  // undefined in code page 1252
  for (const char c : std::string("ller-Schmidt")) io.key(c);
  io.key(kKeyReturn);
  io.PRINT_AT(17, 12, "");
  // Backspace removes the x, ü follows M, and 0xAC and 0x81 add nothing. Ten characters are
  // reached after "Sch", so "midt" is dropped.
  EXPECT_EQ(io.EDIT_TEXT(10, "Mx", "\xAC"), "Müller-Sch"_cp1252);
}

TEST_F(TypedInput, WaitingWithAnEmptyScriptFailsInsteadOfHanging) {
  io.PRINT_AT(0, 0, "");
  EXPECT_THROW(io.INPUT_TEXT(), ScriptError);
}

}  // namespace
}  // namespace lotto
