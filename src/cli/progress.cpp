/*
 * Composes a one-line progress display and rewrites it in place on the error output.
 * ProgressBar::show passes the elapsed time and the terminal's width to progressLine, then pads
 * the result with blanks to cover a longer line written earlier. ProgressBar::clear wipes that
 * width, so it has to run before other text goes to the same line.
 */
#include "cli/progress.h"

#include <algorithm>

#include "cli/number_texts.h"
#include "platform/headless/console.h"

namespace lotto {
namespace {

// The bar takes what the line leaves of the terminal, within these.
constexpr int kFewestBarCells = 10;
constexpr int kMostBarCells = 30;

std::string rateText(double perSecond) {
  if (perSecond >= 1e9) return groupedDecimal(perSecond / 1e9, 2) + " Mrd./s";
  if (perSecond >= 1e6) return groupedDecimal(perSecond / 1e6, 1) + " Mio./s";
  return groupedNumber(static_cast<std::int64_t>(perSecond)) + "/s";
}

std::string bar(double done, int cells) {
  // Cut off, not rounded, so the last cell fills only once done reaches 1: 0.99 of 30 cells gives
  // 29. The clamp keeps both repeat counts from going negative.
  const int full = std::clamp(static_cast<int>(done * cells), 0, cells);
  return "[" + std::string(static_cast<std::size_t>(full), '#') +
         std::string(static_cast<std::size_t>(cells - full), '-') + "] ";
}

// Its characters, as the terminal lines them up.
int characters(const std::string& line) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string progressLine(Count draws, Count period, double seconds, int columns) {
  const bool endless = period == kEndlessPeriod;
  // 250 of 1000 draws after 2 seconds make a rate of 125, 25 % done and 750 / 125 = 6 seconds
  // left. At zero seconds the rate stays 0, which drops rate and time from the text.
  const double rate = seconds > 0 ? static_cast<double>(draws) / seconds : 0;
  const double done = endless ? 0 : static_cast<double>(draws) / static_cast<double>(period);
  const std::string counts = endless ? groupedNumber(draws) + " Ziehungen"
                                     : std::to_string(static_cast<int>(done * 100)) + " %  " + groupedNumber(draws) +
                                           " von " + groupedNumber(period) + " Ziehungen";
  std::string text = counts;
  if (rate > 0) {
    text += "  " + rateText(rate);
    text +=
        endless ? "  nach " + clockText(seconds) : "  noch " + clockText(static_cast<double>(period - draws) / rate);
  }
  // What does not fit is left out: first the bar, then the rate and the time.
  const int room = columns - 1 - characters(text);
  // Brackets and blank take 3 columns: 13 free ones give the shortest bar of 10 cells, 33 or more
  // the longest of 30.
  if (!endless && room >= kFewestBarCells + 3) return bar(done, std::min(room - 3, kMostBarCells)) + text;
  if (room >= 0) return text;
  return characters(counts) < columns ? counts : std::string();
}

void ProgressBar::show(Count draws) {
  if (!shown_) return;
  const std::string line = progressLine(draws, period_, clock_.seconds(), errorColumns());
  const auto width = static_cast<std::size_t>(characters(line));
  writeError("\r" + line + std::string(width_ > width ? width_ - width : 0, ' '));
  // Keeps the widest line since the last clear, not the latest one, so a wipe covers everything
  // written.
  width_ = std::max(width_, width);
}

void ProgressBar::clear() {
  if (!shown_ || width_ == 0) return;
  writeError("\r" + std::string(width_, ' ') + "\r");
  width_ = 0;
}

}  // namespace lotto
