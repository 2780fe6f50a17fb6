#include "platform/qt/print_job.h"

#include <cups/cups.h>

#include <QString>

#include "platform/codepage.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

std::string cp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

// The print service's refusals in German; the number shown is its IPP status.
std::string germanJobReason(ipp_status_t status) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
      return cp1252(QStringLiteral("Der Drucker nimmt keine Aufträge an"));
    case IPP_STATUS_ERROR_NOT_FOUND:
      return cp1252(QStringLiteral("Der Drucker wurde nicht gefunden"));
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
      return cp1252(QStringLiteral("Keine Berechtigung"));
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      return cp1252(QStringLiteral("Der Druckdienst ist nicht erreichbar"));
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
      return cp1252(QStringLiteral("Das Dokumentformat wird nicht unterstützt"));
    default:
      return cp1252(QStringLiteral("Der Druckauftrag ist fehlgeschlagen"));
  }
}

// Whether the print service takes a connection now; a service far away gets
// a few seconds.
bool serviceAnswers() {
  constexpr int kPatienceMs = 5000;
  http_t* connection =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kPatienceMs, nullptr);
  if (connection == nullptr) return false;
  httpClose(connection);
  return true;
}

}  // namespace

// Qt hands the finished document to the print service when the painter ends
// and keeps its answer to itself; the service's client library still holds it.
// A job lost on the way fails inside that library as an internal error, also
// when the service went away after the dialog: a new connection tells which.
void checkJobTaken(const std::string& printerName) {
  ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_INTERNAL && !serviceAnswers()) status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  if (status >= IPP_STATUS_ERROR_BAD_REQUEST)
    throw PlatformError(PlatformError::Operation::Printing, printerName, status, germanJobReason(status));
}

}  // namespace lotto
