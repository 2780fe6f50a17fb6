// The menu handler: a table of the entries, each with what it needs of the
// game, what it asks before results are lost, and what it does, tested in
// that order.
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

bool systemExists(const GameState& game) { return game.C_SYS_EINGABE == 1 || game.C_VOLL_SYS == 1; }
bool tipNumbersExist(const GameState& game) { return game.C_TIPZ_GELADEN == 1; }
bool begun(const GameState& game) { return game.C_SPIEL_BEGONNEN == 1; }
bool somethingToLose(const GameState& game) { return begun(game) || tipNumbersExist(game); }

using RefusalRule = std::optional<Refusal> (*)(const GameState&);
using QuestionRule = std::optional<Question> (*)(const GameState&);
using Action = void (*)(Lotto&);

std::optional<Refusal> needsNothing(const GameState&) { return std::nullopt; }
std::optional<Refusal> needsASystem(const GameState& game) {
  if (!systemExists(game)) return kFirstTheSystem;
  return std::nullopt;
}
std::optional<Refusal> needsTipNumbers(const GameState& game) {
  if (auto refusal = needsASystem(game)) return refusal;
  if (!tipNumbersExist(game)) return kNoTipNumbers;
  return std::nullopt;
}
std::optional<Refusal> needsAGame(const GameState& game) {
  if (auto refusal = needsTipNumbers(game)) return refusal;
  if (!begun(game)) return kNotBegun;
  return std::nullopt;
}

std::optional<Question> asksNothing(const GameState&) { return std::nullopt; }
// Asks when tip numbers or results would go.
template <const Question& question>
std::optional<Question> asksWhenSomethingIsLost(const GameState& game) {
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
     [](const GameState& game) -> std::optional<Refusal> {
       if (!tipNumbersExist(game)) return kNoTipNumbersToSave;
       return std::nullopt;
     },
     asksNothing, [](Lotto& game) { game.P_DAT_SICHERN(); }},
    {MenuEntry::kLoadTips,
     [](const GameState& game) -> std::optional<Refusal> {
       if (game.C_SYS_EINGABE != 1) return kFirstAFullOrPartialSystem;
       return std::nullopt;
     },
     asksNothing, [](Lotto& game) { game.P_TIPZAHLEN_LADEN(); }},  // resets the game itself, once a file exists
    {MenuEntry::kSound, needsNothing, asksNothing,
     [](Lotto& game) {
       if (game.C_TON == 1) {
         game.C_TON = 0;
         game.io.ALERT_BOX(1, "  Ton ist aus !", 1, "Schön"_cp1252);
       } else {
         game.io.ALERT_BOX(1, "  Ton ist an !", 1, "Fein");
         game.C_TON = 1;
       }
     }},
    {MenuEntry::kEnd, needsNothing, asksNothing, [](Lotto& game) { game.P_ENDE(); }},
    {MenuEntry::kNewPlayers, needsASystem, asksWhenSomethingIsLost<kNewPlayersQuestion>,
     [](Lotto& game) {
       game.P_V_AR_LOESCHEN();
       game.P_EINGABE();
       game.P_TIPZAHLEN_LOESCHEN();
       game.P_B_OXEN();
     }},
    {MenuEntry::kEnterNumbers, needsASystem, asksWhenSomethingIsLost<kNewNumbersQuestion>,
     [](Lotto& game) {
       game.P_V_AR_LOESCHEN();
       game.P_NEUE_ZAHLEN();
       game.P_B_OXEN();
       game.P_BILDSCHIRM();
     }},
    {MenuEntry::kNewGame, needsTipNumbers,
     [](const GameState& game) -> std::optional<Question> {
       if (begun(game)) return kNewGameQuestion;
       return std::nullopt;
     },
     [](Lotto& game) {
       game.P_V_AR_LOESCHEN();
       game.P_WIE_LANGE();
       game.P_SPIELEN();
     }},
    {MenuEntry::kContinueGame, needsAGame, asksNothing,
     [](Lotto& game) {
       game.P_WIE_LANGE();
       game.P_SPIELEN();
     }},
    {MenuEntry::kChooseFullSystem, needsNothing, asksWhenSomethingIsLost<kNewSystemQuestion>,
     [](Lotto& game) {
       game.C_VOLL_SYS = 1;
       game.P_WAHL_1();
     }},
    {MenuEntry::kEnterSystem, needsNothing, asksWhenSomethingIsLost<kNewSystemQuestion>,
     [](Lotto& game) {
       if (game.L_ANZAHL == 0) game.P_EINGABE();
       game.P_SYSTEM_EINGEBEN();
     }},
    {MenuEntry::kLoadSystem, needsNothing, asksNothing, [](Lotto& game) { game.P_SYSTEM_LADEN(); }},
    {MenuEntry::kPrint, needsNothing, asksNothing, [](Lotto& game) { game.P_DRUCKEN(); }},
    {MenuEntry::kWins, needsNothing, asksNothing, [](Lotto& game) { game.P_INFORMATION(1); }},
    {MenuEntry::kOdds, needsNothing, asksNothing, [](Lotto& game) { game.P_INFORMATION(2); }},
    {MenuEntry::kDrawnNumbers, needsNothing, asksNothing, [](Lotto& game) { game.P_GEZOGENE_LOTTOZAHLEN(); }},
    {MenuEntry::kReadMe, needsNothing, asksNothing, [](Lotto& game) { game.P_LIESMICH(); }},
    // Refused as the other views of a game are.
    {MenuEntry::kHistory,
     [](const GameState& game) -> std::optional<Refusal> {
       if (!begun(game)) return kNotBegun;
       return std::nullopt;
     },
     asksNothing, [](Lotto& game) { game.io.showHistory(makeHistoryView(game)); }},
};

// The entry's refusal, else its question, else its action. A failed action,
// a file or printer operation or anything else down to a lack of memory, is
// abandoned and leaves the game as it was before the choice. Closing the
// window is no failure: it ends the program.
void act(Lotto& game, const EntryRule& rule) {
  GameState before = game;
  try {
    if (const std::optional<Refusal> refusal = rule.refusal(game)) {
      game.io.ALERT_BOX(1, refusal->text, 1, refusal->button);
    } else if (const std::optional<Question> question = rule.question(game);
               !question || game.io.ALERT_BOX(1, question->text, question->defaultButton, "Neu|Zurück"_cp1252) == 1) {
      rule.act(game);
    }
  } catch (const std::exception& error) {
    static_cast<GameState&>(game) = std::move(before);  // moved: takes no memory
    game.showFailure(error);
  }
}

}  // namespace

void Lotto::P_AUSWAHL(MenuEntry entry) {
  // A title or an empty text does nothing.
  if (const auto* rule = std::ranges::find(kEntries, entry, &EntryRule::entry); rule != std::end(kEntries))
    act(*this, *rule);
  // An open window "Lotto - Verlauf" shows what the action left, a new game too.
  if (io.historyDue()) io.updateHistory(makeHistoryView(*this));
  io.describeKeys(kMenuKeys);
  io.SET_COLOR(0);
}

}  // namespace lotto
