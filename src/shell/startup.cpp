/*
 * Sets the program up, runs its menu loop and ends it. After startUp, run passes each menu choice
 * to P_AUSWAHL until a ProgramEnd is thrown; other exceptions leave run. One table supplies both
 * the menu texts and the mnemonic positions, index for index, so the two stay in step when entries
 * change.
 */
#include <array>
#include <string>
#include <string_view>

#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

constexpr std::string_view kTitle = "Lotto - Simulation - Teilsysteme - Version 3.1";

// Titles, their entries and an empty text closing each group; "XXX" ends it.
// The "&" marks each text's mnemonic letter, unique within its menu; it is
// not part of the text.
constexpr std::array<std::string_view, 32> kMenuTable = {
    " &Datei ",
    "  Tipzahlen &speichern unter",
    "  Tipzahlen &laden ",
    "  &Ton ein/aus ",
    "  &Ende ",
    "",
    " &Eingaben  ",
    "  Neue &Spieleranzahl ",
    "  &Zahlen eingeben ",
    "",
    " &Los geht's  ",
    "  &Neues Spiel ",
    "  Spiel &fortsetzen ",
    "",
    " &Vollsysteme ",
    "  System &wählen "_cp1252,
    "",
    " &Teilsysteme ",
    "  System &eingeben ",
    "  System &laden ",
    "",
    " D&rucken ",
    "  &Daten ausdrucken",
    "",
    " &Information ",
    "  &Gewinne ",
    "  &Chancenauswertung ",
    "  Gezogene &Lottozahlen ",
    "  Lies &mich ",
    "  &Verlauf ",
    "",
    "XXX",
};

constexpr char kMnemonicMark = '&';

std::string withoutMark(std::string_view text) {
  std::string plain(text);
  if (const auto mark = plain.find(kMnemonicMark); mark != std::string::npos) plain.erase(mark, 1);
  return plain;
}

MenuMnemonics menuMnemonics() {
  MenuMnemonics mnemonics{};
  for (std::size_t i = 0; i < kMenuTable.size(); ++i) {
    // The mark stands right before its letter, so its position is the letter's own once
    // withoutMark has run: " D&rucken " gives 2, where " Drucken " has the r. Texts without a mark
    // get -1.
    const auto mark = kMenuTable[i].find(kMnemonicMark);
    mnemonics[i] = mark == std::string_view::npos ? -1 : static_cast<int>(mark);
  }
  return mnemonics;
}

}  // namespace

int Lotto::run() {
  try {
    startUp();
    for (;;) P_AUSWAHL(static_cast<MenuEntry>(io.waitMenuChoice()));
  } catch (const ProgramEnd&) {
    // P_ENDE, or the window closed by the user, which ends the same way.
  }
  return 0;
}

void Lotto::startUp() {
  io.openWindow(kTitle);
  X_NAME.renew();
  X_ARRAY = {};
  io.SET_MOUSE_SHAPE(2);
  C_TON = 1;
  X_DA_TEI.renew();
  P_V_AR_LOESCHEN();
  C_ROT = kDarkRed;
  C_H_ROT = kRed;
  C_BLAU = kDarkBlue;
  C_H_GRAU = kLightGrey;
  // Fills X_ARRAY, which MENU_BAR takes next.
  P_M_ENUE();
  io.MENU_BAR(X_ARRAY, menuMnemonics());
  io.describeKeys(kMenuKeys);
  // Must precede P_TITEL, which builds the picture's path from X_PFAD.
  X_PFAD = io.dataFolder();
  P_TITEL();
  io.ALERT_BOX(2,
               " |       Bestimmen Sie bitte als erstes das System,| |   dann Laden Sie Ihre Tipzahlen "
               "oder geben Sie ein,| |              und schon kann das Spiel beginnen...",
               1, " OK ");
}

void Lotto::P_M_ENUE() {
  std::size_t entry = 0;
  for (;;) {
    X_ARRAY[entry] = withoutMark(kMenuTable[entry]);
    // The sole exit: the table must keep its "XXX", as no index is checked here. It is copied
    // first and then blanked below, so the texts end with two empty ones, at 30 and 31.
    if (X_ARRAY[entry] == "XXX") break;
    ++entry;
  }
  X_ARRAY[entry] = "";
}

void Lotto::P_ENDE() {
  // Everything the game holds is given back.
  GameState::operator=(GameState{});
  io.closeWindow();
  // Unwinds to run, so nothing after a call of P_ENDE is executed.
  throw ProgramEnd{};
}

void Lotto::showFailure(const std::exception& error) { io.ALERT_BOX(3, failureMessage(error), 1, "OK"); }

}  // namespace lotto
