/*
 * Carries a failed system call from the place where it happened to the German text of a message
 * box. A thrower gives an error number and the table supplies the reason, or it passes a reason of
 * its own, which bypasses the table. The exception keeps operation, target, number and reason
 * apart until failureMessage joins them. The reasons are held in code page 1252 from the start,
 * while the target and the path of the old bytes stay UTF-8 until that last step.
 */
#include "platform/platform_error.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "platform/codepage.h"
#include "platform/cp1252_literal.h"

namespace lotto {
namespace {

// Every error that opening, reading, writing, renaming or polling a file, a
// folder, a device or a printer port can report, on local and network file
// systems.
constexpr std::pair<int, const char*> kReasons[] = {
    {EPERM, "Die Operation ist nicht erlaubt"},
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EINTR, "Der Aufruf wurde unterbrochen"},
    {EIO, "Eingabe-/Ausgabefehler"},
    {ENXIO, "Kein solches Gerät oder keine solche Adresse"_cp1252},
    {EBADF, "Ungültiger Dateideskriptor"_cp1252},
    {EAGAIN, "Die Ressource ist zur Zeit nicht verfügbar"_cp1252},
    {ENOMEM, "Nicht genügend Arbeitsspeicher verfügbar"_cp1252},
    {EACCES, "Keine Berechtigung"},
    {EFAULT, "Ungültige Adresse"_cp1252},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"_cp1252},
    {EEXIST, "Die Datei existiert bereits"},
    {EXDEV, "Die Datei liegt auf einem anderen Gerät"_cp1252},
    {ENODEV, "Kein passendes Gerät gefunden"_cp1252},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {EISDIR, "Ist ein Verzeichnis"},
    {EINVAL, "Ungültiges Argument"_cp1252},
    {ENFILE, "Zu viele offene Dateien im System"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENOTTY, "Ungeeignete Steueranweisung für das Gerät"_cp1252},
    {ETXTBSY, "Die Datei wird gerade ausgeführt"_cp1252},
    {EFBIG, "Die Datei ist zu groß"_cp1252},
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"_cp1252},
    {ESPIPE, "Ungültiges Positionieren"_cp1252},
    {EROFS, "Dateisystem ist nur lesbar"},
    {EMLINK, "Zu viele Verknüpfungen"_cp1252},
    {EPIPE, "Die Verbindung ist unterbrochen"},
    {EDEADLK, "Eine Verklemmung wurde vermieden"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {ENOLCK, "Keine Sperren verfügbar"_cp1252},
    {ENOSYS, "Die Funktion ist nicht vorhanden"},
    {ENOTEMPTY, "Das Verzeichnis ist nicht leer"},
    {ELOOP, "Zu viele Ebenen von symbolischen Verknüpfungen"_cp1252},
    {ENODATA, "Keine Daten verfügbar"_cp1252},
    {ETIME, "Die Zeit ist abgelaufen"},
    {ENOLINK, "Die Verbindung wurde getrennt"},
    {EPROTO, "Protokollfehler"},
    {EBADMSG, "Die Daten sind beschädigt"_cp1252},
    {EOVERFLOW, "Der Wert ist zu groß für den Datentyp"_cp1252},
    {EILSEQ, "Ungültige Zeichenfolge"_cp1252},
    {ENOBUFS, "Kein Pufferspeicher verfügbar"_cp1252},
    {ECONNABORTED, "Die Verbindung wurde abgebrochen"},
    {ECONNRESET, "Die Verbindung wurde von der Gegenseite zurückgesetzt"_cp1252},
    {ENOTCONN, "Die Gegenstelle ist nicht verbunden"},
    {ESHUTDOWN, "Die Gegenstelle ist geschlossen"},
    {ETIMEDOUT, "Die Verbindung hat das Zeitlimit überschritten"_cp1252},
    {ECONNREFUSED, "Die Verbindung wurde verweigert"},
    {EHOSTDOWN, "Der Rechner ist nicht in Betrieb"},
    {EHOSTUNREACH, "Der Rechner ist nicht erreichbar"},
    {ENETDOWN, "Das Netzwerk ist nicht in Betrieb"},
    {ENETUNREACH, "Das Netzwerk ist nicht erreichbar"},
    {ESTALE, "Der Dateiverweis ist veraltet"},
    {EREMOTEIO, "Eingabe-/Ausgabefehler auf der Gegenseite"},
    {EUCLEAN, "Das Dateisystem muss repariert werden"},
    {EDQUOT, "Der Plattenplatz ist erschöpft"_cp1252},
    {ENOMEDIUM, "Kein Datenträger eingelegt"_cp1252},
    {EMEDIUMTYPE, "Falscher Datenträger"_cp1252},
    {ECANCELED, "Die Operation wurde abgebrochen"},
    {ENOKEY, "Der benötigte Schlüssel ist nicht verfügbar"_cp1252},
    {EOPNOTSUPP, "Die Operation wird nicht unterstützt"_cp1252},
};

}  // namespace

PlatformError::PlatformError(Operation operation, std::string target, int errorNumber)
    : PlatformError(operation, std::move(target), errorNumber, germanReason(errorNumber)) {}

// The base class is initialised before the members, so the what() text copies target and reason
// while both are still whole; the moves below empty them only afterwards.
PlatformError::PlatformError(Operation operation, std::string target, int errorNumber, std::string reason)
    : std::runtime_error(target + ": " + reason),
      operation_(operation),
      target_(std::move(target)),
      errorNumber_(errorNumber),
      reason_(std::move(reason)) {}

// Searches the table from the top, so the first entry with the number wins. An alias needs no
// entry of its own: on Linux EWOULDBLOCK has the value of EAGAIN and finds its text.
std::string germanReason(int errorNumber) {
  for (const auto& [number, reason] : kReasons)
    if (number == errorNumber) return reason;
  // Reached for 0 and for any number without an entry. failureMessage prints the number as well,
  // which then tells such failures apart.
  return "Unbekannter Fehler";
}

std::string outOfResourcesReason() { return "Nicht genügend Arbeitsspeicher oder zu viele Prozesse"_cp1252; }
std::string stalledPrinterReason() { return "Der Drucker hat das Zeitlimit überschritten"_cp1252; }
std::string missingFolderReason() { return "Das Verzeichnis existiert nicht"; }
std::string notARegularFileReason() { return "Ist keine reguläre Datei"_cp1252; }

// Returns the error instead of throwing it, so the caller writes the throw itself, as
// rewriteInPlace does. The four-argument constructor keeps the table's text for EINVAL out.
PlatformError notARegularFile(PlatformError::Operation operation, std::string target) {
  return PlatformError(operation, std::move(target), EINVAL, notARegularFileReason());
}

// Tells the kinds apart by dynamic_cast, so the exception must arrive by reference: a copy made as
// std::exception would get the general text at the end. With ENOENT, 2 on Linux, while reading
// a.txt, the lines after the blank first one are "Fehler Nr. 2 beim Lesen von" and "a.txt: Datei
// oder Verzeichnis nicht gefunden".
std::string failureMessage(const std::exception& error) {
  if (const auto* failed = dynamic_cast<const PlatformError*>(&error)) {
    // Reading has no test of its own: it is what remains when none of the three below matches, so
    // a new Operation without a line here would be reported as reading.
    const char* action = "beim Lesen von";
    if (failed->operation() == PlatformError::Operation::Writing) action = "beim Schreiben von";
    if (failed->operation() == PlatformError::Operation::Printing) action = "beim Drucken auf";
    if (failed->operation() == PlatformError::Operation::StartingThreads) action = "beim Starten der";
    // The name as the user chose it: the file system's UTF-8 shown in the
    // program's code page.
    std::string text = " |   Fehler Nr. " + std::to_string(failed->errorNumber()) + " " + action + "|   " +
                       utf8ToCp1252(failed->target()) + ": " + failed->reason();
    // Set only through keepOldBytesIn, which rewriteInPlace calls when putting the old bytes back
    // has failed too.
    if (!failed->oldBytesIn().empty()) text += "|   Der alte Inhalt steht in " + utf8ToCp1252(failed->oldBytesIn());
    return text;
  }
  // A limit on memory or threads: no memory left, or a thread the system
  // refused to start.
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  // std::bad_alloc does not derive from std::system_error, so it is recognised by its type and the
  // other by its code.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
      (system != nullptr &&
       (system->code() == std::errc::resource_unavailable_try_again || system->code() == std::errc::not_enough_memory)))
    return " |   Fehler bei der Ausführung|   "_cp1252 + outOfResourcesReason();
  return " |   Fehler bei der Ausführung|   Unerwarteter interner Fehler"_cp1252;
}

}  // namespace lotto
