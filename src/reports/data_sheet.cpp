#include <string>
#include <vector>

#include "game/lotto.h"
#include "platform/platform_error.h"
#include "reports/data_sheet_lines.h"

namespace lotto {

void Lotto::P_DRUCKEN() {
  if (C_SPIEL_BEGONNEN != 1) {
    io.ALERT_BOX(2, " |  Das Spiel hat noch nicht begonnen !| ", 1, "OK");
  } else {
    io.ALERT_BOX(2, " |  Achtung !!| |  Bitte den Drucker anschalten.... ", 1, "Danke");
    const int player = io.ALERT_BOX(2, " |  Von welchem Spieler sollen die Daten ausgedruckt.| ", 0, " 1 | 2 | 3 | 4 ");
    if (player < 1 || player > L_ANZAHL) {
      io.ALERT_BOX(2, " |  Verarschen kann ich mich selber...| ", 1, "Ab");
    } else {
      P_PROZ_ENT(player);
      // Made before the first line goes out, so that running out of memory
      // for them leaves no sheet begun.
      const std::vector<std::string> lines = dataSheetLines(dataSheetOf(*this, *this, *this, *this, *this, player));
      try {
        for (const std::string& line : lines) io.PRINTER_LINE(line);
        io.endPrinting();
      } catch (const PlatformError& error) {
        io.endPrinting();  // after a failure it only gives the printer up
        showFailure(error);
      }
    }
  }
  L_PROZENT = 0;
}

}  // namespace lotto
