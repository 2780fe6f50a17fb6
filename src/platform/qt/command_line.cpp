// The command line is answered before QApplication exists: QApplication
// needs a display, and --help or a wrong option must not.
#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "platform/codepage.h"
#include "platform/platform_error.h"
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

// Writes the text whole; false, errno telling why, when the stream does not take it.
bool print(std::FILE* stream, const QString& text) {
  return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

// The answer to --help or --version did not reach its reader.
int answerLost() {
  print(stderr, QStringLiteral("lotto: Die Ausgabe ist fehlgeschlagen: ") + fromCp1252(germanReason(errno)) + u'\n');
  return 1;
}

// QApplication reads the style sheet of -stylesheet whole, however long it
// is: only a regular file of a style sheet's size is given to it.
constexpr qint64 kLongestStyleSheet = qint64{1024} * 1024;

std::optional<int> refuseStyleSheet(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  struct stat file {};
  QString reason;
  if (::stat(path.toLocal8Bit().constData(), &file) != 0)
    reason = fromCp1252(germanReason(errno));
  else if (!S_ISREG(file.st_mode))
    reason = fromCp1252(notARegularFileReason());
  else if (file.st_size > kLongestStyleSheet)
    reason = QStringLiteral("Die Datei ist größer als 1 MB");
  else
    return std::nullopt;
  print(stderr, QStringLiteral("lotto: -stylesheet %1: %2\n").arg(path, reason));
  return 2;
}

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
  if (arguments.isEmpty()) return std::nullopt;
  if (const CommandLine line(arguments); line.startsProgram())
    return refuseStyleSheet(line.parser.value(QStringLiteral("stylesheet")));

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
    return print(stdout, usage(line.parser)) ? 0 : answerLost();
  }
  if (line.parsed && line.parser.isSet(line.version)) {
    return print(stdout, versionText()) ? 0 : answerLost();
  }
  const QString error =
      line.parsed ? QStringLiteral("Unerwartetes Argument '%1'.").arg(line.parser.positionalArguments().first())
                  : line.parser.errorText();
  print(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + error + u'\n' + usage(line.parser));
  return 2;
}

}  // namespace lotto
