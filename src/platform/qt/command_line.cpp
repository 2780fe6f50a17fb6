// The command line is answered before QApplication exists: QApplication
// needs a display, and --help or a wrong option must not.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <cstdio>

#include "platform/qt/backend.h"

namespace lotto {
namespace {

// Qt's own options of QApplication, its platforms and X11; they stay on the
// command line for QApplication, which takes them off.
const char* const kQtOptionsWithValue =
    "platform platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowtitle title "
    "qwindowicon icon session style stylesheet display name visual qmljsdebugger";
const char* const kQtSwitches = "reverse nograb dograb sync testability widgetcount";

struct CommandLine {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe an.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Zeigt die Version und die Lizenz an.")};
  bool parsed = false;

  explicit CommandLine(const QStringList& arguments) {
    // Qt's options are written with one dash: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Lotto 6 aus 49 – Simulation der Zahlenlotterie für einen bis vier Spieler\n"
                       "mit Voll- und Teilsystemen.\n"
                       "Die Optionen von Qt wie -platform NAME, -style NAME oder -display ANZEIGE\n"
                       "gelten ebenfalls."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : QString::fromLatin1(kQtOptionsWithValue).split(u' ')) {
      QCommandLineOption option(name, QString(), QStringLiteral("wert"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    for (const QString& name : QString::fromLatin1(kQtSwitches).split(u' ')) {
      QCommandLineOption option(name);
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    parsed = parser.parse(arguments);
  }

  bool startsProgram() const {
    return parsed && !parser.isSet(help) && !parser.isSet(version) && parser.positionalArguments().isEmpty();
  }
};

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Qt's help with what the environment changes, laid out as Qt lays out the options.
QString usage(const QCommandLineParser& parser) {
  return parser.helpText() + QStringLiteral(
                                 "\n"
                                 "Umgebung:\n"
                                 "  LOTTO_ISA=avx512|avx2|baseline  Spielt die Ziehungen mit dieser Stufe der\n"
                                 "                                  Prozessorbefehle statt mit der besten, die\n"
                                 "                                  der Prozessor kann.\n");
}

QString versionText() {
  return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() +
         QStringLiteral(
             "\n"
             "Copyright (C) 2026 Lotto maintainers\n"
             "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
             "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
             "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n");
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty() || CommandLine(arguments).startsProgram()) return std::nullopt;

  // A core application of its own gives the texts Qt's German words and the
  // program's name; it is gone before the program would start.
  int coreArgc = 1;
  char* coreArgv[] = {argv[0], nullptr};
  QCoreApplication core(coreArgc, coreArgv);
  QCoreApplication::setApplicationName(QStringLiteral("lotto"));
  QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));
  QTranslator german;
  if (german.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&german);

  const CommandLine line(arguments);
  if (line.parsed && line.parser.isSet(line.help)) {
    print(stdout, usage(line.parser));
    return 0;
  }
  if (line.parsed && line.parser.isSet(line.version)) {
    print(stdout, versionText());
    return 0;
  }
  const QString error =
      line.parsed ? QStringLiteral("Unerwartetes Argument '%1'.").arg(line.parser.positionalArguments().first())
                  : line.parser.errorText();
  print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error + u'\n' + usage(line.parser));
  return 2;
}

}  // namespace lotto
