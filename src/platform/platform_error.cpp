#include "platform/platform_error.h"

#include <cerrno>
#include <cstring>

namespace lotto {

PlatformError::PlatformError(Operation operation, std::string target, int errorNumber)
    : PlatformError(operation, std::move(target), errorNumber, germanReason(errorNumber)) {}

PlatformError::PlatformError(Operation operation, std::string target, int errorNumber, std::string reason)
    : std::runtime_error(target + ": " + reason),
      operation_(operation),
      target_(std::move(target)),
      errorNumber_(errorNumber),
      reason_(std::move(reason)) {}

std::string germanReason(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
      return "Keine Berechtigung";
    case EPERM:
      return "Die Operation ist nicht erlaubt";
    case ENOENT:
      return "Datei oder Verzeichnis nicht gefunden";
    case ENOSPC:
      return "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
    case EROFS:
      return "Dateisystem ist nur lesbar";
    case EISDIR:
      return "Ist ein Verzeichnis";
    case ENOTDIR:
      return "Ist kein Verzeichnis";
    case EIO:
      return "Eingabe-/Ausgabefehler";
    case ENXIO:
      return "Kein solches Gerät oder keine solche Adresse";
    case ENODEV:
      return "Kein passendes Gerät gefunden";
    case EBUSY:
      return "Das Gerät oder die Ressource ist belegt";
    case ETIMEDOUT:
      return "Die Verbindung hat das Zeitlimit überschritten";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang";
    case EMFILE:
      return "Zu viele offene Dateien";
    case EDQUOT:
      return "Der Plattenplatz ist erschöpft";
    case EFBIG:
      return "Die Datei ist zu groß";
    default:
      return std::strerror(errorNumber);
  }
}

std::string failureMessage(const PlatformError& error) {
  const char* action = "beim Lesen von";
  if (error.operation() == PlatformError::Operation::Writing) action = "beim Schreiben von";
  if (error.operation() == PlatformError::Operation::Printing) action = "beim Drucken auf";
  return " |   Fehler Nr. " + std::to_string(error.errorNumber()) + " " + action + "|   " + error.target() + ": " +
         error.reason();
}

}  // namespace lotto
