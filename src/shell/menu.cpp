#include "game/lotto.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

constexpr const char* kFirstTheSystem = " |   Bitte erst das System bestimmen..";
constexpr const char* kNoTipNumbers =
    " |  Sie haben noch keine Tipzahlen eingegeben| |                  oder noch keine Datei mit Tipzahlen geladen!";
constexpr const char* kNotBegun = " Das Spiel hat noch nicht begonnen !";

}  // namespace

void Lotto::P_AUSWAHL(MenuEntry entry) {
  const bool systemExists = C_SYS_EINGABE == 1 || C_VOLL_SYS == 1;
  const bool tipNumbersExist = C_TIPZ_GELADEN == 1;
  const bool somethingToLose = C_SPIEL_BEGONNEN == 1 || tipNumbersExist;
  // Asks before results are lost; true when the user chose "Neu".
  auto confirmed = [&](const char* text, int defaultButton) {
    return io.ALERT_BOX(1, text, defaultButton, "Neu|Zurück") == 1;
  };
  auto confirmNewSystem = [&] {
    return !somethingToLose ||
           confirmed(" |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!",
                     0);
  };

  // A failed action, a file or printer operation or anything else down to a
  // lack of memory, is abandoned and leaves the game as it was before the
  // choice. Closing the window is no failure: it ends the program.
  GameState before = *this;
  try {
    switch (entry) {
      case MenuEntry::kSaveTips:
        if (tipNumbersExist)
          P_DAT_SICHERN();
        else
          io.ALERT_BOX(1,
                       " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!",
                       1, "OK");
        break;
      case MenuEntry::kLoadTips:
        if (C_SYS_EINGABE == 1)
          P_TIPZAHLEN_LADEN();  // resets the game itself, once a file exists
        else
          io.ALERT_BOX(1,
                       " |   Bitte erst ein Vollsystem bestimmen, oder ein Teilsystem laden,| |                      "
                       "     oder ein neues Teilsystem eingeben...",
                       1, "Danke");
        break;
      case MenuEntry::kSound:
        if (C_TON == 1) {
          C_TON = 0;
          io.ALERT_BOX(1, "  Ton ist aus !", 1, "Schön");
        } else {
          io.ALERT_BOX(1, "  Ton ist an !", 1, "Fein");
          C_TON = 1;
        }
        break;
      case MenuEntry::kEnd:
        P_ENDE();
      case MenuEntry::kNewPlayers:
        if (!systemExists) {
          io.ALERT_BOX(1, kFirstTheSystem, 1, "Danke");
          break;
        }
        if (somethingToLose &&
            !confirmed(" |   Achtung!!!  Wenn Sie die Anzahl der Spieler ändern,|  |   wird bis auf das System, alles "
                       "gelöscht !!!",
                       1))
          break;
        P_V_AR_LOESCHEN();
        P_EINGABE();
        P_TIPZAHLEN_LOESCHEN();
        P_B_OXEN();
        break;
      case MenuEntry::kEnterNumbers:
        if (!systemExists) {
          io.ALERT_BOX(1, kFirstTheSystem, 1, "Danke");
          break;
        }
        if (somethingToLose &&
            !confirmed(" |   Möchten Sie wirklich neue Zahlen ?|  |   Bis auf das System wird dann alles gelöscht !!!",
                       0))
          break;
        P_V_AR_LOESCHEN();
        P_NEUE_ZAHLEN();
        P_B_OXEN();
        P_BILDSCHIRM();
        break;
      case MenuEntry::kNewGame:
        if (systemExists && tipNumbersExist) {
          if (C_SPIEL_BEGONNEN == 1 &&
              !confirmed(" |   Möchten Sie wirklich ein neues Spiel?|   Bis auf das System und den Tipzahlen|    "
                         "wird dann alles gelöscht !!!",
                         0))
            break;
          P_V_AR_LOESCHEN();
          P_WIE_LANGE();
          P_SPIELEN();
        } else if (!systemExists) {
          io.ALERT_BOX(1, kFirstTheSystem, 1, "Danke");
        } else {
          io.ALERT_BOX(1, kNoTipNumbers, 1, "OK");
        }
        break;
      case MenuEntry::kContinueGame:
        if (!systemExists)
          io.ALERT_BOX(1, kFirstTheSystem, 1, "Danke");
        else if (!tipNumbersExist)
          io.ALERT_BOX(1, kNoTipNumbers, 1, "OK");
        else if (C_SPIEL_BEGONNEN != 1)
          io.ALERT_BOX(1, kNotBegun, 1, "OK");
        else {
          P_WIE_LANGE();
          P_SPIELEN();
        }
        break;
      case MenuEntry::kChooseFullSystem:
        if (!confirmNewSystem()) break;
        C_VOLL_SYS = 1;
        P_WAHL_1();
        break;
      case MenuEntry::kEnterSystem:
        if (!confirmNewSystem()) break;
        if (L_ANZAHL == 0) P_EINGABE();
        P_SYSTEM_EINGEBEN();
        break;
      case MenuEntry::kLoadSystem:
        P_SYSTEM_LADEN();
        break;
      case MenuEntry::kPrint:
        P_DRUCKEN();
        break;
      case MenuEntry::kWins:
        P_INFORMATION(1);
        break;
      case MenuEntry::kOdds:
        P_INFORMATION(2);
        break;
      case MenuEntry::kDrawnNumbers:
        P_GEZOGENE_LOTTOZAHLEN();
        break;
      case MenuEntry::kReadMe:
        P_LIESMICH();
        break;
      case MenuEntry::kHistory:
        // Refused as the other views of a game are.
        if (C_SPIEL_BEGONNEN != 1)
          io.ALERT_BOX(1, kNotBegun, 1, "OK");
        else
          io.showHistory(makeHistoryView(*this));
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    static_cast<GameState&>(*this) = std::move(before);  // moved: takes no memory
    showFailure(error);
  }
  // An open window "Lotto - Verlauf" shows what the action left, a new game too.
  if (io.historyDue()) io.updateHistory(makeHistoryView(*this));
  io.describeKeys(kMenuKeys);
  io.SET_COLOR(0);
}

}  // namespace lotto
