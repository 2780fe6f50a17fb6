#include "platform/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "../file_folder.h"
#include "platform/codepage.h"
#include "platform/platform_error.h"

namespace lotto {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of its own per test, where files and FIFOs stand in for the port.
class PrinterPortTest : public Files {
 protected:
  // The error that writing `text` throws; fails the test when it does not throw.
  static PlatformError printError(PrinterPort& port, const std::string& text) {
    try {
      port.writeLine(text);
    } catch (const PlatformError& error) {
      return error;
    }
    ADD_FAILURE() << "the line was printed";
    return PlatformError(PlatformError::Operation::Reading, "", 0);
  }
};

TEST_F(PrinterPortTest, LinesArriveInCodePage437WithCrLfAndNoFormFeed) {
  const std::string port = path("lp0");
  std::ofstream{port};
  {
    PrinterPort printer({port});
    printer.writeLine("f\xFCr");  // "für" in code page 1252
    printer.writeLine("");
    printer.writeLine("\xC4nderung 100%");
    printer.writeLine("12,50 \x80 \x8Akoda");  // "12,50 € Škoda": the printer has neither
    printer.close();
  }
  EXPECT_EQ(contentOf(port), std::string("\x66\x81\x72\r\n\r\n\x8E"
                                         "nderung 100%\r\n12,50 EUR Skoda\r\n"));
}

TEST_F(PrinterPortTest, OpensAtTheFirstLineAndClosesWhenPrintingEnds) {
  const std::string port = path("lp0");
  std::ofstream{port};
  PrinterPort printer({port});
  EXPECT_FALSE(printer.isOpen());
  printer.writeLine("eins");
  EXPECT_TRUE(printer.isOpen());
  printer.close();
  EXPECT_FALSE(printer.isOpen());
  // A second printing adds to what the first sent, as a printer would.
  printer.writeLine("zwei");
  printer.close();
  EXPECT_EQ(contentOf(port), "eins\r\nzwei\r\n");
}

TEST_F(PrinterPortTest, TakesTheSecondPortWhereTheFirstIsMissing) {
  const std::string second = path("usb_lp0");
  std::ofstream{second};
  PrinterPort printer({path("lp0"), second});
  printer.writeLine("Hallo");
  printer.close();
  EXPECT_EQ(contentOf(second), "Hallo\r\n");
}

TEST_F(PrinterPortTest, NoPortAtAllOpensNothingAndALineFailsNamingTheFirstPort) {
  PrinterPort printer({path("lp0"), path("usb_lp0")});
  EXPECT_FALSE(printer.open());  // the backend then offers the print dialog
  const PlatformError error = printError(printer, "Hallo");
  EXPECT_EQ(error.operation(), PlatformError::Operation::Printing);
  EXPECT_EQ(error.target(), path("lp0"));
  EXPECT_EQ(error.errorNumber(), ENOENT);
  EXPECT_NE(failureMessage(error).find("beim Drucken auf|   " + path("lp0") + ": "), std::string::npos);
  EXPECT_FALSE(printer.isOpen());
}

TEST_F(PrinterPortTest, APortThatExistsButRefusesFailsWithItsOwnError) {
  // A directory cannot be opened for writing: no fallback to the second port.
  const std::string second = path("usb_lp0");
  std::ofstream{second};
  fs::create_directory(path("lp0"));
  PrinterPort printer({path("lp0"), second});
  const PlatformError error = printError(printer, "Hallo");
  EXPECT_EQ(error.target(), path("lp0"));
  EXPECT_EQ(error.errorNumber(), EISDIR);
  EXPECT_EQ(contentOf(second), "");
}

TEST_F(PrinterPortTest, APrinterThatTakesNothingTimesOutAndTheNextPrintingStartsAfresh) {
  const std::string fifo = path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader holds the port open but never reads, like a printer out of paper.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPort printer({fifo}, 200ms);
  const std::string longerThanThePipe(200000, 'x');
  const PlatformError error = printError(printer, longerThanThePipe);
  EXPECT_EQ(error.errorNumber(), ETIMEDOUT);
  EXPECT_EQ(error.target(), fifo);
  EXPECT_EQ(cp1252ToUtf8(error.reason()),
            "Der Drucker hat das Zeitlimit \xC3\xBC"
            "berschritten");  // the printer's, not a connection's
  EXPECT_FALSE(printer.isOpen());
  // Once the printer reads again, a new printing works.
  char buffer[65536];
  while (::read(reader, buffer, sizeof buffer) > 0) {
  }
  printer.writeLine("weiter");
  EXPECT_TRUE(printer.isOpen());
  ::close(reader);
}

TEST_F(PrinterPortTest, APrinterThatGoesAwayFailsTheWriteInsteadOfEndingTheProgram) {
  const std::string fifo = path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPort printer({fifo}, 200ms);
  printer.writeLine("eins");
  ::close(reader);
  EXPECT_EQ(printError(printer, "zwei").errorNumber(), EPIPE);
}

}  // namespace
}  // namespace lotto
