#include "platform/qt/print_dialog.h"

#include <cups/cups.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cerrno>

#include "platform/codepage.h"
#include "platform/platform_error.h"
#include "platform/print_file.h"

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

// Qt's own check of a chosen file opens it by its name and waits, for ever
// on a FIFO that no one reads. For a file the dialog just closes, and
// PrintFile checks the file after it; a printer keeps Qt's check of its
// options.
void checkTheFileAfterTheDialog(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  const auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
    if ((fileName != nullptr && fileName->isEnabled()) || !QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
      dialog.accept();
  });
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

// Qt hands the finished document to the print service when the painter ends
// and keeps its answer to itself; the service's client library still holds it.
// A job lost on the way fails inside that library as an internal error, also
// when the service went away after the dialog: a new connection tells which.
void checkJobTaken(const QString& printerName) {
  ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_INTERNAL && !serviceAnswers()) status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  if (status >= IPP_STATUS_ERROR_BAD_REQUEST)
    throw PlatformError(PlatformError::Operation::Printing, cp1252(printerName), status, germanJobReason(status));
}

void paintLines(QPainter& painter, QPrinter& printer, const std::vector<std::string>& lines) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  const qreal rowHeight = metrics.lineSpacing();
  const qsizetype columns =
      std::max<qsizetype>(1, static_cast<qsizetype>(printer.width() / metrics.horizontalAdvance(QLatin1Char('0'))));
  qreal top = 0;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(cp1252ToUtf8(line));
    qsizetype from = 0;
    do {
      if (top + rowHeight > printer.height()) {
        printer.newPage();
        top = 0;
      }
      painter.drawText(QPointF(0, top + metrics.ascent()), text.mid(from, columns));
      top += rowHeight;
      from += columns;
    } while (from < text.size());
  }
}

}  // namespace

void printThroughDialog(QWidget* parent, const std::vector<std::string>& lines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Datenblatt"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  QPrintDialog dialog(&printer, parent);
  // The sheet fills less than a page: no page range to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  checkTheFileAfterTheDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return;

  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  const QString target = toFile ? printer.outputFileName() : printer.printerName();
  if (toFile) PrintFile{QFile::encodeName(target).toStdString()};  // before Qt opens it by its name
  QPainter painter;
  if (!painter.begin(&printer)) throw PlatformError(PlatformError::Operation::Printing, cp1252(target), EIO);
  paintLines(painter, printer, lines);
  painter.end();
  if (!toFile) checkJobTaken(target);
}

}  // namespace lotto
