// The command line of lotto-sim: what it reads from each option, and every
// wrong one refused with exit status 2 and a line naming it.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/refusal.h"

namespace lotto {
namespace {

// A complete command line, so that a refusal comes from what a test adds to it. It already holds
// '--tip' and '--draws', which is why adding '--tips', '--years' or '--endless' is a conflict.
const std::vector<std::string> kPlayable{"--system", "7", "--tip", "Anna:1,2,3,4,5,6,7", "--draws", "5"};

// Works on a copy, so no case changes kPlayable for the next one. The added words come last: with
// "--draws 0" the option stands there twice, and the second value is still checked.
std::vector<std::string> playableWith(std::vector<std::string> more) {
  std::vector<std::string> arguments = kPlayable;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(Options, ReadWhatEachOptionSays) {
  // Both ways of giving a value are mixed here, "--tip=..." and "--tip ...", and the first
  // player's numbers have blanks around the commas.
  const SimulationOptions read =
      parseCommandLine({"--system=system.TSY", "--tip", "Dr: No:1, 2,3 ,4,5,6", "--tip=J\xC3\xBCrgen:7,8,9,10,11,12",
                        "--years", "2", "--draw", "1,2,3,4,5,6/7/0", "--threads", "3", "--isa", "AVX2", "--format",
                        "csv", "--csv-locale", "C", "--output", "out.csv", "--quiet"})
          .options;
  // The value of '--system' is either a count of numbers or a file name; for a file, fullNumbers
  // stays 0.
  EXPECT_EQ(read.systemFile, "system.TSY");
  EXPECT_EQ(read.fullNumbers, 0);
  // Fatal, because the elements are indexed next.
  ASSERT_EQ(read.tips.size(), 2u);
  // A name may hold a colon: the numbers follow the last one.
  EXPECT_EQ(read.tips[0].name, "Dr: No");
  EXPECT_EQ(read.tips[0].numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(read.tips[1].name, "J\xFCrgen");  // as the game keeps it, in code page 1252
  EXPECT_EQ(read.period, 2 * kDrawsPerYear);
  ASSERT_TRUE(read.typedDraw);
  EXPECT_EQ(read.typedDraw->numbers, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(read.typedDraw->bonus, 7);
  // 0 is a Superzahl like the others, so it cannot serve as a mark for "none given"; the optional
  // around the typed draw does that.
  EXPECT_EQ(read.typedDraw->superzahl, 0);
  EXPECT_EQ(read.threads, 3);
  // Given as "AVX2" above: capital letters in the name of a level are accepted.
  EXPECT_EQ(read.level, CpuLevel::kAvx2);
  EXPECT_EQ(read.format, ReportFormat::kCsv);
  // The C locale brings the comma as separator, since its decimal sign is the point.
  EXPECT_EQ(read.csvStyle.separator, ',');
  EXPECT_EQ(read.output, "out.csv");
  EXPECT_TRUE(read.quiet);

  // The same "13" is a full system for '--system' but a file name for '--tips', which has no
  // numeric form.
  const SimulationOptions endless = parseCommandLine({"--system", "13", "--tips", "13", "--endless"}).options;
  EXPECT_EQ(endless.fullNumbers, 13);
  EXPECT_EQ(endless.tipsFile, "13");
  EXPECT_EQ(endless.period, kEndlessPeriod);
  // Without '--seed' the field stays empty, so a reader can tell it from a seed of 0.
  EXPECT_FALSE(endless.seed);
  // The largest seed exceeds every signed 64-bit number, so it has to be read as unsigned. One
  // more, 18446744073709551616, is among the refused cases below.
  EXPECT_EQ(parseCommandLine(playableWith({"--seed", "18446744073709551615"})).options.seed, UINT64_MAX);
  // A system file's name of digits alone is given with its folder.
  EXPECT_EQ(parseCommandLine({"--system", "./13", "--tips", "t", "--draws", "1"}).options.systemFile, "./13");
}

TEST(Options, HelpAndVersionNeedNothingElse) {
  EXPECT_EQ(parseCommandLine({"--help"}).action, CommandLine::Action::kHelp);
  // The help is granted although system and players are missing, so it has to be decided before
  // the check for missing options.
  EXPECT_EQ(parseCommandLine({"-h", "--draws", "5"}).action, CommandLine::Action::kHelp);
  EXPECT_EQ(parseCommandLine({"-v"}).action, CommandLine::Action::kVersion);
  EXPECT_NE(helpText().find("  --tips DATEI "), std::string::npos);
  // "lotto-sim 3.1\n" is 14 characters long; what follows the first line is left open.
  EXPECT_EQ(versionText("3.1").substr(0, 14), "lotto-sim 3.1\n");
}

struct Refused {
  std::vector<std::string> arguments;
  std::string message;
};

TEST(Options, AWrongCommandLineIsRefusedNamingWhatIsWrong) {
  // A wrong value is told ahead of a missing option: "--system 5" has neither players nor period,
  // yet the message is about the 5. Several cases sit just past a limit: 9223372036854775807 draws
  // are one too many, "Maximilian1" has 11 characters, and four more '--tip' on top of the one in
  // kPlayable make five players.
  const Refused cases[] = {
      {{"--bogus"}, "Unbekannte Option '--bogus'."},
      {{"-x"}, "Unbekannte Option '-x'."},
      {{"-draws", "5"}, "Unbekannte Option '-draws'."},
      {{"extra"}, "Unerwartetes Argument 'extra'."},
      {{"--draws"}, "Fehlender Wert nach '--draws'."},
      {{"--quiet=yes"}, "Die Option '--quiet' nimmt keinen Wert."},
      {{"--tip", "A:1,2,3,4,5,6,7", "--draws", "5"}, "Es fehlt das System: '--system'."},
      {{"--system", "7", "--draws", "5"}, "Es fehlen die Spieler: '--tips' oder '--tip'."},
      {{"--system", "7", "--tips", "t.DAT"}, "Es fehlt der Zeitraum: '--draws', '--years' oder '--endless'."},
      {{"--system", "5"}, "Ungültiger Wert '5' für '--system': ein Vollsystem hat 6 bis 13 Zahlen."},
      {{"--system", ""}, "Ungültiger Wert '' für '--system': erwartet sind 6 bis 13 Zahlen oder eine Systemdatei."},
      {playableWith({"--draws", "0"}), "Ungültiger Wert '0' für '--draws': erlaubt sind 1 bis 9223372036854775806."},
      {playableWith({"--draws", "-5"}), "Ungültiger Wert '-5' für '--draws': erlaubt sind 1 bis 9223372036854775806."},
      {playableWith({"--draws", "9223372036854775807"}),
       "Ungültiger Wert '9223372036854775807' für '--draws': erlaubt sind 1 bis 9223372036854775806."},
      {playableWith({"--years", "1"}), "'--draws', '--years' und '--endless' schließen einander aus."},
      {playableWith({"--endless"}), "'--draws', '--years' und '--endless' schließen einander aus."},
      {playableWith({"--tips", "t.DAT"}), "'--tips' und '--tip' schließen einander aus."},
      {playableWith({"--seed", "1", "--draw", "1,2,3,4,5,6/7/3"}), "'--seed' und '--draw' schließen einander aus."},
      {playableWith({"--seed", "18446744073709551616"}),
       "Ungültiger Wert '18446744073709551616' für '--seed': erlaubt sind 0 bis 18446744073709551615."},
      {playableWith({"--tip", "B:1,2,3,4,5,6,8", "--tip", "C:1,2,3,4,5,6,9", "--tip", "D:1,2,3,4,5,6,10", "--tip",
                     "E:1,2,3,4,5,6,11"}),
       "Höchstens 4 Spieler: '--tip' steht zu oft da."},
      {{"--tip", "Anna"}, "Ungültiger Wert 'Anna' für '--tip': erwartet ist NAME:ZAHLEN, etwa \"Anna:1,2,3,4,5,6,7\"."},
      {{"--tip", "Maximilian1:1,2,3,4,5,6"},
       "Ungültiger Wert 'Maximilian1:1,2,3,4,5,6' für '--tip': der Name ist länger als 10 Zeichen."},
      // The field separator of the file, and a letter no code page 1252 holds.
      {{"--tip", "A\xC2\xAC:1,2,3,4,5,6"},
       "Ungültiger Wert 'A\xC2\xAC:1,2,3,4,5,6' für '--tip': der Name enthält ein Zeichen, das eine Tipzahlendatei "
       "nicht aufnimmt."},
      {{"--tip", "\xD0\x96:1,2,3,4,5,6"},
       "Ungültiger Wert '\xD0\x96:1,2,3,4,5,6' für '--tip': der Name enthält ein Zeichen, das eine Tipzahlendatei "
       "nicht aufnimmt."},
      {{"--tip", "A:1,2,3,4,5,5"},
       "Ungültiger Wert 'A:1,2,3,4,5,5' für '--tip': die Tipzahlen müssen verschiedene Zahlen von 1 bis 49 sein."},
      {{"--tip", "A:1,2,3,4,5,50"},
       "Ungültiger Wert 'A:1,2,3,4,5,50' für '--tip': die Tipzahlen müssen verschiedene Zahlen von 1 bis 49 sein."},
      {{"--tip", "A:1,2,,4,5,6"},
       "Ungültiger Wert 'A:1,2,,4,5,6' für '--tip': die Tipzahlen müssen verschiedene Zahlen von 1 bis 49 sein."},
      {{"--draw", "1,2,3,4,5,6/6/3"},
       "Ungültiger Wert '1,2,3,4,5,6/6/3' für '--draw': erwartet sind sechs verschiedene Zahlen von 1 bis 49, die "
       "Zusatzzahl, eine weitere, und die Superzahl 0 bis 9, etwa \"1,2,3,4,5,6/7/3\"."},
      {{"--draw", "1,2,3,4,5/6/3"},
       "Ungültiger Wert '1,2,3,4,5/6/3' für '--draw': erwartet sind sechs verschiedene Zahlen von 1 bis 49, die "
       "Zusatzzahl, eine weitere, und die Superzahl 0 bis 9, etwa \"1,2,3,4,5,6/7/3\"."},
      {{"--draw", "1,2,3,4,5,6/7/10"},
       "Ungültiger Wert '1,2,3,4,5,6/7/10' für '--draw': erwartet sind sechs verschiedene Zahlen von 1 bis 49, die "
       "Zusatzzahl, eine weitere, und die Superzahl 0 bis 9, etwa \"1,2,3,4,5,6/7/3\"."},
      {{"--threads", "1025"}, "Ungültiger Wert '1025' für '--threads': erlaubt sind 0 (alle) bis 1024."},
      {{"--isa", "avx1024"}, "Ungültiger Wert 'avx1024' für '--isa': erlaubt sind avx512, avx2 und baseline."},
      {{"--format", "xml"}, "Ungültiger Wert 'xml' für '--format': erlaubt sind text, json und csv."},
      {{"--csv-locale", "en"}, "Ungültiger Wert 'en' für '--csv-locale': erlaubt sind de und C."},
      {{"--output="}, "Ungültiger Wert '' für '--output': erwartet ist ein Dateiname."},
  };
  for (const Refused& refused : cases) {
    // The arguments joined by blanks, so that a failure shows which command line it belongs to.
    std::string line;
    for (const std::string& argument : refused.arguments) line += " " + argument;
    SCOPED_TRACE(line);
    try {
      parseCommandLine(refused.arguments);
      // Reached when nothing was thrown. It does not end the test, so the later cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.status(), kUsageStatus);
      // The whole text is compared, so a change of wording in the parser has to be made in the
      // table too.
      EXPECT_EQ(refusal.what(), refused.message);
    }
  }
}

}  // namespace
}  // namespace lotto
