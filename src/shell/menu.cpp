// The menu handler: a table of the entries, each with what it needs of the
// game, what it asks before results are lost, and the member it runs,
// tested in that order; the actions of more than one step follow the
// handler.
#include <algorithm>
#include <iterator>
#include <optional>

#include "game/lotto.h"
#include "platform/cp1252_literal.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

// A message box with icon 1 that tells why an entry cannot act yet.
struct Refusal {
  const char* text;
  const char* button;
};
// A question with the buttons "Neu|Zurück"; "Neu" goes on.
struct Question {
  const char* text;
  int defaultButton;
};

constexpr Refusal kFirstTheSystem{" |   Bitte erst das System bestimmen..", "Danke"};
constexpr Refusal kNoTipNumbers{
    " |  Sie haben noch keine Tipzahlen eingegeben| |                  oder noch keine Datei mit Tipzahlen geladen!",
    "OK"};
constexpr Refusal kNoTipNumbersToSave{
    " |  Sie haben noch keine Datei mit Tippzahlen geladen,| |   oder noch keine Zahlen eingegeben!", "OK"};
constexpr Refusal kFirstAFullOrPartialSystem{
    " |   Bitte erst ein Vollsystem bestimmen, oder ein Teilsystem laden,| |                           oder ein neues "
    "Teilsystem eingeben...",
    "Danke"};
constexpr Refusal kNotBegun{" Das Spiel hat noch nicht begonnen !", "OK"};

constexpr Question kNewPlayersQuestion{
    " |   Achtung!!!  Wenn Sie die Anzahl der Spieler ändern,|  |   wird bis auf das System, alles gelöscht !!!"_cp1252,
    1};
constexpr Question kNewNumbersQuestion{
    " |   Möchten Sie wirklich neue Zahlen ?|  |   Bis auf das System wird dann alles gelöscht !!!"_cp1252, 0};
constexpr Question kNewGameQuestion{
    " |   Möchten Sie wirklich ein neues Spiel?|   Bis auf das System und den Tipzahlen|    wird dann alles "_cp1252
    "gelöscht !!!"_cp1252,
    0};
constexpr Question kNewSystemQuestion{
    " |   Möchten Sie wirklich ein neues System ?|  |   Tipzahlen und Ergebnisse werden gelöscht !!!"_cp1252, 0};

// The groups whose flags the entries' rules test.
struct Flags {
  const SystemChoice& system;
  const Tickets& tickets;
  const Run& run;
};

bool systemExists(const Flags& game) { return game.system.C_SYS_EINGABE == 1 || game.system.C_VOLL_SYS == 1; }
bool tipNumbersExist(const Flags& game) { return game.tickets.C_TIPZ_GELADEN == 1; }
bool begun(const Flags& game) { return game.run.C_SPIEL_BEGONNEN == 1; }
bool somethingToLose(const Flags& game) { return begun(game) || tipNumbersExist(game); }

using RefusalRule = std::optional<Refusal> (*)(const Flags&);
using QuestionRule = std::optional<Question> (*)(const Flags&);
using Action = void (Lotto::*)();

std::optional<Refusal> needsNothing(const Flags&) { return std::nullopt; }
std::optional<Refusal> needsASystem(const Flags& game) {
  if (!systemExists(game)) return kFirstTheSystem;
  return std::nullopt;
}
std::optional<Refusal> needsTipNumbers(const Flags& game) {
  if (auto refusal = needsASystem(game)) return refusal;
  if (!tipNumbersExist(game)) return kNoTipNumbers;
  return std::nullopt;
}
std::optional<Refusal> needsAGame(const Flags& game) {
  if (auto refusal = needsTipNumbers(game)) return refusal;
  if (!begun(game)) return kNotBegun;
  return std::nullopt;
}

std::optional<Question> asksNothing(const Flags&) { return std::nullopt; }
// Asks when tip numbers or results would go.
template <const Question& question>
std::optional<Question> asksWhenSomethingIsLost(const Flags& game) {
  if (somethingToLose(game)) return question;
  return std::nullopt;
}

struct EntryRule {
  MenuEntry entry;
  RefusalRule refusal;
  QuestionRule question;
  Action act;
};

const EntryRule kEntries[] = {
    {MenuEntry::kSaveTips,
     [](const Flags& game) -> std::optional<Refusal> {
       if (!tipNumbersExist(game)) return kNoTipNumbersToSave;
       return std::nullopt;
     },
     asksNothing, &Lotto::P_DAT_SICHERN},
    {MenuEntry::kLoadTips,
     [](const Flags& game) -> std::optional<Refusal> {
       if (game.system.C_SYS_EINGABE != 1) return kFirstAFullOrPartialSystem;
       return std::nullopt;
     },
     asksNothing, &Lotto::P_TIPZAHLEN_LADEN},  // resets the game itself, once a file exists
    {MenuEntry::kSound, needsNothing, asksNothing, &Lotto::switchSound},
    {MenuEntry::kEnd, needsNothing, asksNothing, &Lotto::P_ENDE},
    {MenuEntry::kNewPlayers, needsASystem, asksWhenSomethingIsLost<kNewPlayersQuestion>, &Lotto::newPlayers},
    {MenuEntry::kEnterNumbers, needsASystem, asksWhenSomethingIsLost<kNewNumbersQuestion>, &Lotto::newNumbers},
    {MenuEntry::kNewGame, needsTipNumbers,
     [](const Flags& game) -> std::optional<Question> {
       if (begun(game)) return kNewGameQuestion;
       return std::nullopt;
     },
     &Lotto::newGame},
    {MenuEntry::kContinueGame, needsAGame, asksNothing, &Lotto::continueGame},
    {MenuEntry::kChooseFullSystem, needsNothing, asksWhenSomethingIsLost<kNewSystemQuestion>, &Lotto::chooseFullSystem},
    {MenuEntry::kEnterSystem, needsNothing, asksWhenSomethingIsLost<kNewSystemQuestion>, &Lotto::enterSystem},
    {MenuEntry::kLoadSystem, needsNothing, asksNothing, &Lotto::P_SYSTEM_LADEN},
    {MenuEntry::kPrint, needsNothing, asksNothing, &Lotto::P_DRUCKEN},
    {MenuEntry::kWins, needsNothing, asksNothing, &Lotto::showWins},
    {MenuEntry::kOdds, needsNothing, asksNothing, &Lotto::showOdds},
    {MenuEntry::kDrawnNumbers, needsNothing, asksNothing, &Lotto::P_GEZOGENE_LOTTOZAHLEN},
    {MenuEntry::kReadMe, needsNothing, asksNothing, &Lotto::P_LIESMICH},
    // Refused as the other views of a game are.
    {MenuEntry::kHistory,
     [](const Flags& game) -> std::optional<Refusal> {
       if (!begun(game)) return kNotBegun;
       return std::nullopt;
     },
     asksNothing, &Lotto::showHistory},
};

}  // namespace

// The entry's refusal, else its question, else its action. A failed action,
// a file or printer operation or anything else down to a lack of memory, is
// abandoned and leaves the game as it was before the choice. Closing the
// window is no failure: it ends the program.
void Lotto::P_AUSWAHL(MenuEntry entry) {
  // A title or an empty text does nothing.
  if (const auto* rule = std::ranges::find(kEntries, entry, &EntryRule::entry); rule != std::end(kEntries)) {
    GameState before = *this;
    try {
      const Flags flags{*this, *this, *this};
      if (const std::optional<Refusal> refusal = rule->refusal(flags)) {
        io.ALERT_BOX(1, refusal->text, 1, refusal->button);
      } else if (const std::optional<Question> question = rule->question(flags);
                 !question || io.ALERT_BOX(1, question->text, question->defaultButton, "Neu|Zurück"_cp1252) == 1) {
        (this->*rule->act)();
      }
    } catch (const std::exception& error) {
      GameState::operator=(std::move(before));  // moved: takes no memory
      showFailure(error);
    }
  }
  // An open window "Lotto - Verlauf" shows what the action left, a new game too.
  if (io.historyDue()) io.updateHistory(historyView());
  io.describeKeys(kMenuKeys);
  io.SET_COLOR(0);
}

void Lotto::switchSound() {
  if (C_TON == 1) {
    C_TON = 0;
    io.ALERT_BOX(1, "  Ton ist aus !", 1, "Schön"_cp1252);
  } else {
    io.ALERT_BOX(1, "  Ton ist an !", 1, "Fein");
    C_TON = 1;
  }
}

void Lotto::newPlayers() {
  P_V_AR_LOESCHEN();
  P_EINGABE();
  P_TIPZAHLEN_LOESCHEN();
  P_B_OXEN();
}

void Lotto::newNumbers() {
  P_V_AR_LOESCHEN();
  P_NEUE_ZAHLEN();
  P_B_OXEN();
  P_BILDSCHIRM();
}

void Lotto::newGame() {
  P_V_AR_LOESCHEN();
  continueGame();
}

void Lotto::continueGame() {
  P_WIE_LANGE();
  P_SPIELEN();
}

void Lotto::chooseFullSystem() {
  flow().fullSystemChosen();
  P_WAHL_1();
}

void Lotto::enterSystem() {
  if (L_ANZAHL == 0) P_EINGABE();
  P_SYSTEM_EINGEBEN();
}

void Lotto::showWins() { P_INFORMATION(1); }

void Lotto::showOdds() { P_INFORMATION(2); }

void Lotto::showHistory() { io.showHistory(historyView()); }

}  // namespace lotto
