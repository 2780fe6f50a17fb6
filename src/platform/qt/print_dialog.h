// Printing where no printer port exists: the lines go through the standard
// Qt print dialog to a printer of the print service (CUPS) or into a PDF file.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace lotto {

// Offers the print dialog and prints the lines (code page 1252) in order, one
// to a row in a monospaced font on A4; a line wider than the page goes on in
// the next row. Returns once printed or cancelled; throws PlatformError when
// the file cannot be written or the print service refuses the job.
void printThroughDialog(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace lotto
