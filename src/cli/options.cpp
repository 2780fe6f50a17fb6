#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cli/refusal.h"
#include "platform/codepage.h"
#include "systems/tip_format.h"

namespace lotto {
namespace {

constexpr std::size_t kNameLength = 10;  // as the window's name entry takes it
constexpr int kMostThreads = 1024;
constexpr std::int32_t kLowestSystem = 6;
constexpr std::int32_t kHighestSystem = 13;

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

[[noreturn]] void refuse(const std::string& message) { throw Refusal(kUsageStatus, message); }

[[noreturn]] void refuseValue(std::string_view option, std::string_view value, const std::string& allowed) {
  refuse("Ungültiger Wert " + quoted(value) + " für " + quoted(option) + ": " + allowed + ".");
}

// Digits alone, no sign or blank, within low..high.
std::optional<std::uint64_t> number(std::string_view text, std::uint64_t low, std::uint64_t high) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Numbers 1..49 separated by commas, blanks around them allowed.
std::optional<std::vector<std::int32_t>> lottoNumbers(std::string_view text) {
  std::vector<std::int32_t> numbers;
  for (const std::string_view part : split(text, ',')) {
    const auto value = number(trimmed(part), kLowestTipNumber, kHighestTipNumber);
    if (!value) return std::nullopt;
    numbers.push_back(static_cast<std::int32_t>(*value));
  }
  return numbers;
}

// A name the tip number file and the window's name entry take: characters
// of code page 1252 that can be typed, not the field separator.
std::optional<std::string> playerName(std::string_view utf8) {
  std::string name = utf8ToCp1252(utf8);
  if (cp1252ToUtf8(name) != utf8) return std::nullopt;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || !cp1252Defined(byte) || c == kFieldSeparator) return std::nullopt;
  }
  return name;
}

InlineTip inlineTip(std::string_view value) {
  const std::size_t colon = value.rfind(':');
  if (colon == std::string_view::npos)
    refuseValue("--tip", value, "erwartet ist NAME:ZAHLEN, etwa \"Anna:1,2,3,4,5,6,7\"");
  const auto name = playerName(value.substr(0, colon));
  if (!name) refuseValue("--tip", value, "der Name enthält ein Zeichen, das eine Tipzahlendatei nicht aufnimmt");
  if (name->size() > kNameLength)
    refuseValue("--tip", value, "der Name ist länger als " + std::to_string(kNameLength) + " Zeichen");
  const auto numbers = lottoNumbers(value.substr(colon + 1));
  if (!numbers || !tipNumbersValid(*numbers))
    refuseValue("--tip", value, "die Tipzahlen müssen verschiedene Zahlen von 1 bis 49 sein");
  return {*name, *numbers, std::string(value)};
}

TypedDraw typedDraw(std::string_view value) {
  const std::vector<std::string_view> parts = split(value, '/');
  const auto six = parts.size() == 3 ? lottoNumbers(parts[0]) : std::nullopt;
  const auto bonus = parts.size() == 3 ? lottoNumbers(parts[1]) : std::nullopt;
  const auto superzahl = parts.size() == 3 ? number(trimmed(parts[2]), 0, 9) : std::nullopt;
  std::vector<std::int32_t> seven = six.value_or(std::vector<std::int32_t>{});
  if (bonus) seven.insert(seven.end(), bonus->begin(), bonus->end());
  if (!six || six->size() != 6 || !bonus || bonus->size() != 1 || !superzahl || !tipNumbersValid(seven))
    refuseValue("--draw", value,
                "erwartet sind sechs verschiedene Zahlen von 1 bis 49, die Zusatzzahl, eine weitere, und die "
                "Superzahl 0 bis 9, etwa \"1,2,3,4,5,6/7/3\"");
  TypedDraw draw;
  std::copy(six->begin(), six->end(), draw.numbers.begin());
  draw.bonus = bonus->front();
  draw.superzahl = static_cast<std::int32_t>(*superzahl);
  return draw;
}

// The option that chose each of the things that options choose in different
// ways: only one of them may be given.
struct Choices {
  std::string period;
  std::string tipSource;
  std::string drawSource;
};

constexpr const char* kPeriods = "'--draws', '--years' und '--endless' schließen einander aus.";
constexpr const char* kTipSources = "'--tips' und '--tip' schließen einander aus.";
constexpr const char* kDrawSources = "'--seed' und '--draw' schließen einander aus.";

// `chosen` holds the option given so far.
void chooseOnce(std::string& chosen, std::string_view option, const std::string& conflict) {
  if (!chosen.empty() && chosen != option) refuse(conflict);
  chosen = option;
}

void tipsFileOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.tipSource, "--tips", kTipSources);
  if (v.empty()) refuseValue("--tips", v, "erwartet ist eine Tipzahlendatei");
  o.tipsFile = v;
}

void tipOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.tipSource, "--tip", kTipSources);
  if (o.tips.size() == static_cast<std::size_t>(kMaxPlayers))
    refuse("Höchstens 4 Spieler: " + quoted("--tip") + " steht zu oft da.");
  o.tips.push_back(inlineTip(v));
}

void systemOption(SimulationOptions& o, Choices&, std::string_view v) {
  o.fullNumbers = 0;
  o.systemFile.clear();
  if (v.empty()) refuseValue("--system", v, "erwartet sind 6 bis 13 Zahlen oder eine Systemdatei");
  if (v.find_first_not_of("0123456789") != std::string_view::npos) {
    o.systemFile = v;
  } else if (const auto numbers = number(v, kLowestSystem, kHighestSystem)) {
    o.fullNumbers = static_cast<std::int32_t>(*numbers);
  } else {
    refuseValue("--system", v, "ein Vollsystem hat 6 bis 13 Zahlen");
  }
}

void drawsOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.period, "--draws", kPeriods);
  const auto draws = number(v, 1, kEndlessPeriod - 1);
  if (!draws) refuseValue("--draws", v, "erlaubt sind 1 bis " + std::to_string(kEndlessPeriod - 1));
  o.period = static_cast<Count>(*draws);
}

void yearsOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.period, "--years", kPeriods);
  const Count most = (kEndlessPeriod - 1) / kDrawsPerYear;
  const auto years = number(v, 1, most);
  if (!years) refuseValue("--years", v, "erlaubt sind 1 bis " + std::to_string(most));
  o.period = static_cast<Count>(*years) * kDrawsPerYear;
}

void endlessOption(SimulationOptions& o, Choices& chosen, std::string_view) {
  chooseOnce(chosen.period, "--endless", kPeriods);
  o.period = kEndlessPeriod;
}

void seedOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.drawSource, "--seed", kDrawSources);
  o.seed = number(v, 0, UINT64_MAX);
  if (!o.seed) refuseValue("--seed", v, "erlaubt sind 0 bis " + std::to_string(UINT64_MAX));
}

void drawOption(SimulationOptions& o, Choices& chosen, std::string_view v) {
  chooseOnce(chosen.drawSource, "--draw", kDrawSources);
  o.typedDraw = typedDraw(v);
}

void threadsOption(SimulationOptions& o, Choices&, std::string_view v) {
  const auto threads = number(v, 0, kMostThreads);
  if (!threads) refuseValue("--threads", v, "erlaubt sind 0 (alle) bis " + std::to_string(kMostThreads));
  o.threads = static_cast<int>(*threads);
}

void isaOption(SimulationOptions& o, Choices&, std::string_view v) {
  CpuLevel level = CpuLevel::kBaseline;
  if (!cpuLevelNamed(std::string(v).c_str(), level)) refuseValue("--isa", v, "erlaubt sind avx512, avx2 und baseline");
  o.level = level;
  o.levelName = v;
}

void formatOption(SimulationOptions& o, Choices&, std::string_view v) {
  if (v == "text")
    o.format = ReportFormat::kText;
  else if (v == "json")
    o.format = ReportFormat::kJson;
  else if (v == "csv")
    o.format = ReportFormat::kCsv;
  else
    refuseValue("--format", v, "erlaubt sind text, json und csv");
}

void csvLocaleOption(SimulationOptions& o, Choices&, std::string_view v) {
  if (v == "de")
    o.csvStyle = kGermanCsv;
  else if (v == "C")
    o.csvStyle = kPlainCsv;
  else
    refuseValue("--csv-locale", v, "erlaubt sind de und C");
}

void outputOption(SimulationOptions& o, Choices&, std::string_view v) {
  if (v.empty()) refuseValue("--output", v, "erwartet ist ein Dateiname");
  o.output = v;
}

void quietOption(SimulationOptions& o, Choices&, std::string_view) { o.quiet = true; }

struct Option {
  std::string_view name;
  bool takesValue;
  void (*apply)(SimulationOptions&, Choices&, std::string_view);
};

constexpr Option kOptions[] = {
    {"--tips", true, tipsFileOption}, {"--tip", true, tipOption},       {"--system", true, systemOption},
    {"--draws", true, drawsOption},   {"--years", true, yearsOption},   {"--endless", false, endlessOption},
    {"--seed", true, seedOption},     {"--draw", true, drawOption},     {"--threads", true, threadsOption},
    {"--isa", true, isaOption},       {"--format", true, formatOption}, {"--csv-locale", true, csvLocaleOption},
    {"--output", true, outputOption}, {"--quiet", false, quietOption},
};

// The option of arguments[i] with its value, "--name=value" or the next
// argument, which it then takes: `i` moves past it.
void applyOption(const std::vector<std::string>& arguments, std::size_t& i, SimulationOptions& o, Choices& chosen) {
  const std::string_view argument = arguments[i];
  if (!argument.starts_with("-")) refuse("Unerwartetes Argument " + quoted(argument) + ".");
  const std::size_t equals = argument.find('=');
  const std::string_view name = argument.substr(0, equals);
  const Option* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const Option& candidate) { return candidate.name == name; });
  if (option == std::end(kOptions) || !argument.starts_with("--")) refuse("Unbekannte Option " + quoted(name) + ".");
  std::string_view value;
  if (equals != std::string_view::npos) {
    if (!option->takesValue) refuse("Die Option " + quoted(name) + " nimmt keinen Wert.");
    value = argument.substr(equals + 1);
  } else if (option->takesValue) {
    if (i + 1 == arguments.size()) refuse("Fehlender Wert nach " + quoted(name) + ".");
    value = arguments[++i];
  }
  option->apply(o, chosen, value);
}

// A game needs a system, players and a period.
void refuseIncomplete(const SimulationOptions& o) {
  if (o.fullNumbers == 0 && o.systemFile.empty()) refuse("Es fehlt das System: " + quoted("--system") + ".");
  if (o.tipsFile.empty() && o.tips.empty())
    refuse("Es fehlen die Spieler: " + quoted("--tips") + " oder " + quoted("--tip") + ".");
  if (o.period == 0)
    refuse("Es fehlt der Zeitraum: " + quoted("--draws") + ", " + quoted("--years") + " oder " + quoted("--endless") +
           ".");
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  Choices chosen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help")
      line.action = CommandLine::Action::kHelp;
    else if (argument == "-v" || argument == "--version")
      line.action = CommandLine::Action::kVersion;
    else
      applyOption(arguments, i, line.options, chosen);
  }
  if (line.action == CommandLine::Action::kSimulate) refuseIncomplete(line.options);
  return line;
}

std::string helpText() {
  return "Aufruf: lotto-sim [Optionen]\n"
         "Spielt Lotto 6 aus 49 ohne Fenster, dasselbe Spiel wie das Programm lotto,\n"
         "und gibt die Ergebnisse als Text, JSON oder CSV aus.\n"
         "\n"
         "Spieler und System:\n"
         "  --tips DATEI           Die Spieler und ihre Tipzahlen aus einer\n"
         "                         Tipzahlendatei (*.DAT).\n"
         "  --tip NAME:ZAHLEN      Ein Spieler und seine Tipzahlen, etwa\n"
         "                         \"Anna:1,2,3,4,5,6,7\"; bis zu viermal.\n"
         "  --system 6..13|DATEI   Ein Vollsystem mit so vielen Zahlen oder ein\n"
         "                         Teilsystem aus einer Systemdatei (*.TSY).\n"
         "\n"
         "Zeitraum, eines davon:\n"
         "  --draws N              N Ziehungen.\n"
         "  --years J              J Jahre zu 52 Ziehungen.\n"
         "  --endless              Ohne Ende, bis Strg+C.\n"
         "\n"
         "Ziehungen:\n"
         "  --seed S               Zufallszahlen aus dem Startwert S (0 bis\n"
         "                         18446744073709551615); ohne ihn ein neuer, den\n"
         "                         die Ergebnisse nennen.\n"
         "  --draw Z,Z,Z,Z,Z,Z/ZZ/SZ\n"
         "                         Jede Woche dieselbe Ziehung: sechs Zahlen,\n"
         "                         Zusatzzahl und Superzahl, etwa \"1,2,3,4,5,6/7/3\".\n"
         "  --threads T            Auf T Threads, 0 für alle des Rechners\n"
         "                         (so ohne Angabe).\n"
         "  --isa avx512|avx2|baseline\n"
         "                         Mit dieser Stufe der Prozessorbefehle statt mit\n"
         "                         der besten, die der Prozessor kann.\n"
         "\n"
         "Ausgabe:\n"
         "  --format text|json|csv Die Form der Ergebnisse (text ohne Angabe).\n"
         "  --csv-locale de|C      CSV mit Semikolon und Dezimalkomma (de, ohne\n"
         "                         Angabe) oder mit Komma und Dezimalpunkt (C).\n"
         "  --output DATEI         In die Datei statt auf die Standardausgabe.\n"
         "  --quiet                Ohne Fortschrittsbalken.\n"
         "  -h, --help             Zeigt diese Hilfe an.\n"
         "  -v, --version          Zeigt die Version und die Lizenz an.\n"
         "\n"
         "Strg+C oder SIGTERM beenden das Spiel nach der letzten ganzen Ziehung\n"
         "und geben seine Ergebnisse als abgebrochen aus; ein zweites Mal beendet\n"
         "sofort.\n"
         "\n"
         "Umgebung:\n"
         "  LOTTO_ISA=avx512|avx2|baseline  Wie --isa, wo es fehlt.\n"
         "\n"
         "Rückgabewerte: 0 gespielt, 1 Fehler einer Datei oder beim Spielen,\n"
         "2 falscher Aufruf, 130 nach Strg+C, 143 nach SIGTERM.\n";
}

std::string versionText(const std::string& version) {
  return "lotto-sim " + version +
         "\n"
         "Copyright (C) 2026 Lotto maintainers\n"
         "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
         "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
         "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
}

}  // namespace lotto
