#include "platform/qt/print_dialog.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/codepage.h"
#include "platform/platform_error.h"
#include "platform/print_file.h"
#include "platform/qt/print_job.h"

namespace lotto {
namespace {

// Qt's own check of a chosen file opens it by its name and waits, for ever
// on a FIFO that no one reads. For a file the dialog just closes: PrintFile
// checks the file after it, and the question before a file is replaced
// comes then. A printer keeps Qt's check of its options.
void checkTheFileAfterTheDialog(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  const auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
    if ((fileName != nullptr && fileName->isEnabled()) || !QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
      dialog.accept();
  });
}

void paintLines(QPainter& painter, QPagedPaintDevice& pages, const std::vector<std::string>& lines) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &pages);
  const qreal rowHeight = metrics.lineSpacing();
  const qsizetype columns =
      std::max<qsizetype>(1, static_cast<qsizetype>(pages.width() / metrics.horizontalAdvance(QLatin1Char('0'))));
  qreal top = 0;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(cp1252ToUtf8(line));
    qsizetype from = 0;
    do {
      if (top + rowHeight > pages.height()) {
        pages.newPage();
        top = 0;
      }
      painter.drawText(QPointF(0, top + metrics.ascent()), text.mid(from, columns));
      top += rowHeight;
      from += columns;
    } while (from < text.size());
  }
}

// Paints the lines on the printer's pages, which Qt hands to the print
// service when the painter ends.
void printOnPrinter(QPrinter& printer, const std::vector<std::string>& lines) {
  const std::string name = printer.printerName().toStdString();
  QPainter painter;
  if (!painter.begin(&printer)) throw PlatformError(PlatformError::Operation::Printing, name, EIO);
  paintLines(painter, printer, lines);
  painter.end();
  checkJobTaken(name);
}

// The question with which Qt's own check of the file asked before it
// replaced one, in Qt's words and their translation.
bool replacingAllowed(QWidget* parent, const QPrintDialog& dialog, const QString& fileName) {
  return QMessageBox::question(parent, dialog.windowTitle(),
                               QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(fileName),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The PDF file is made in memory and written through the descriptor that
// PrintFile checked: Qt would open the file by its name once more and drop
// the errors of its writes.
void printIntoFile(PrintFile& file, const QPrinter& printer, const std::vector<std::string>& lines) {
  QBuffer document;
  document.open(QIODevice::WriteOnly);
  QPdfWriter writer(&document);
  writer.setTitle(printer.docName());
  writer.setCreator(printer.creator());
  writer.setResolution(printer.resolution());
  writer.setPageLayout(printer.pageLayout());
  QPainter painter;
  if (!painter.begin(&writer)) throw PlatformError(PlatformError::Operation::Printing, file.path(), EIO);
  paintLines(painter, writer, lines);
  if (!painter.end()) throw PlatformError(PlatformError::Operation::Printing, file.path(), EIO);
  file.write(std::string_view(document.data().constData(), static_cast<std::size_t>(document.data().size())));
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
  // A file that is not to be replaced brings the dialog back.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.outputFormat() != QPrinter::PdfFormat) {
      printOnPrinter(printer, lines);
      return;
    }
    PrintFile file(QFile::encodeName(printer.outputFileName()).toStdString());
    if (file.wasEmpty() || replacingAllowed(parent, dialog, printer.outputFileName())) {
      printIntoFile(file, printer, lines);
      return;
    }
  }
}

}  // namespace lotto
