#include "simulation/system_odds.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/lotto.h"
#include "simulation/prize_table.h"

namespace lotto {
namespace {

constexpr int kDrawn = 6;
constexpr int kNumbers = 49;
constexpr int kBonusFrom = kNumbers - kDrawn;  // the bonus number is one of the 43 not drawn
constexpr double kSuperzahl = 0.1;             // the player's among 1 to 10

double binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  double result = 1;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// Calls visit(drawn, bonus, chance) for every way a draw falls on m distinct
// tip numbers: `drawn` a bit for each of them among the six, `bonus` the one
// of them that is the bonus number or -1. The other drawn numbers are any of
// the 49 - m others, and the bonus number any of the 43 not drawn.
template <class Visit>
void forEachFall(int m, Visit visit) {
  const double draws = binomial(kNumbers, kDrawn);
  for (std::uint32_t drawn = 0; drawn < (std::uint32_t{1} << m); ++drawn) {
    const int hits = std::popcount(drawn);
    const double chance = binomial(kNumbers - m, kDrawn - hits) / draws;
    if (hits > kDrawn || chance == 0) continue;
    visit(drawn, -1, chance * (kBonusFrom - (m - hits)) / kBonusFrom);
    for (int bonus = 0; bonus < m; ++bonus)
      if (((drawn >> bonus) & 1) == 0) visit(drawn, bonus, chance / kBonusFrom);
  }
}

// A row's class in a draw: its places count their hits one by one.
BestClass rowClass(const std::uint8_t* times, int m, std::uint32_t drawn, int bonus, bool superzahl) {
  int hits = 0;
  for (int i = 0; i < m; ++i) hits += ((drawn >> i) & 1) != 0 ? times[i] : 0;
  return bestClass(hits, bonus >= 0 && times[bonus] > 0, superzahl);
}

double amount(const BestClass& best) { return best.wins ? classAmount(best.winClass) : 0; }

bool superzahlDecides(const BestClass& best) { return best.wins && superzahlSplits(classRule(best.winClass).hits); }

// Two rows r and s as the distinct tip numbers they name: for each, how often
// r names it times 7 plus how often s does, in falling order, 0 after the
// last. Tip numbers are alike to a random draw, so rows of the same shape
// have the same odds together.
using PairShape = std::array<std::uint8_t, std::size_t{2} * kDrawn>;
constexpr int kTimesBase = kDrawn + 1;

// What a draw gives two rows of a shape: the first's win and classes, and both together.
struct PairOdds {
  double firstWin = 0;
  std::array<double, kWinClassCount> firstClass{};
  double product = 0;                         // of their wins
  std::array<double, kWinClassCount> both{};  // both in the class
};

PairOdds pairOdds(const PairShape& shape) {
  std::array<std::uint8_t, std::size_t{2} * kDrawn> first{}, second{};
  int m = 0;
  for (; m < static_cast<int>(shape.size()) && shape[static_cast<std::size_t>(m)] != 0; ++m) {
    first[static_cast<std::size_t>(m)] = shape[static_cast<std::size_t>(m)] / kTimesBase;
    second[static_cast<std::size_t>(m)] = shape[static_cast<std::size_t>(m)] % kTimesBase;
  }
  PairOdds odds;
  forEachFall(m, [&](std::uint32_t drawn, int bonus, double chance) {
    for (const bool superzahl : {false, true}) {
      const BestClass r = rowClass(first.data(), m, drawn, bonus, superzahl);
      const BestClass s = rowClass(second.data(), m, drawn, bonus, superzahl);
      const bool split = superzahlDecides(r) || superzahlDecides(s);
      if (superzahl && !split) break;
      const double weight = chance * (split ? (superzahl ? kSuperzahl : 1 - kSuperzahl) : 1);
      odds.firstWin += weight * amount(r);
      odds.product += weight * amount(r) * amount(s);
      if (r.wins) odds.firstClass[static_cast<std::size_t>(r.winClass)] += weight;
      if (r.wins && s.wins && r.winClass == s.winClass) odds.both[static_cast<std::size_t>(r.winClass)] += weight;
    }
  });
  return odds;
}

// A row as the distinct tip positions it names, in rising order, with how
// often it names each.
using NamedPositions = std::vector<std::pair<int, std::uint8_t>>;

NamedPositions namedPositions(const RowPositions& row, int numbers) {
  NamedPositions named;
  for (const int position : row) {
    if (position < 1 || position > numbers) continue;
    const auto at = std::lower_bound(named.begin(), named.end(), std::pair<int, std::uint8_t>(position, 0));
    if (at != named.end() && at->first == position)
      ++at->second;
    else
      named.insert(at, {position, 1});
  }
  return named;
}

PairShape pairShape(const NamedPositions& r, const NamedPositions& s) {
  PairShape shape{};
  std::size_t size = 0, i = 0, j = 0;
  while (i < r.size() || j < s.size()) {
    if (j == s.size() || (i < r.size() && r[i].first < s[j].first))
      shape[size++] = static_cast<std::uint8_t>(r[i++].second * kTimesBase);
    else if (i == r.size() || s[j].first < r[i].first)
      shape[size++] = s[j++].second;
    else
      shape[size++] = static_cast<std::uint8_t>(r[i++].second * kTimesBase + s[j++].second);
  }
  std::sort(shape.begin(), shape.end(), std::greater<>());  // the zeros after the last
  return shape;
}

}  // namespace

DrawOdds fullSystemOdds(int numbers) {
  DrawOdds odds;
  if (numbers < kFullSystemMin || numbers > kFullSystemMax) return odds;
  const double draws = binomial(kNumbers, kDrawn);
  double square = 0;
  for (int hits = kFewestWinningHits; hits <= kDrawn; ++hits) {
    const double drawn = binomial(numbers, hits) * binomial(kNumbers - numbers, kDrawn - hits) / draws;
    const double bonusChance = static_cast<double>(numbers - hits) / kBonusFrom;
    for (const bool bonus : {false, true})
      for (const bool superzahl : {false, true}) {
        const double chance =
            drawn * (bonus ? bonusChance : 1 - bonusChance) * (superzahl ? kSuperzahl : 1 - kSuperzahl);
        if (chance == 0) continue;
        // The best class of all rows, and the win of all of them.
        const Prize prize = Prizes(true, numbers).of(hits, bonus, superzahl);
        const double win = prize.amount;
        odds.meanWin += chance * win;
        square += chance * win * win;
        odds.classMean[static_cast<std::size_t>(prize.winClass)] += chance;
      }
  }
  odds.winVariance = square - odds.meanWin * odds.meanWin;
  for (std::size_t c = 0; c < kWinClassCount; ++c) odds.classVariance[c] = odds.classMean[c] * (1 - odds.classMean[c]);
  return odds;
}

DrawOdds partialSystemOdds(std::span<const RowPositions> rows, int numbers) {
  std::vector<NamedPositions> named;
  named.reserve(rows.size());
  for (const RowPositions& row : rows) named.push_back(namedPositions(row, numbers));
  // The win and the class counts are sums over the rows; their squares sums
  // over the pairs of rows, each pair of a shape worked out once.
  std::map<PairShape, PairOdds> shapes;
  DrawOdds odds;
  double square = 0;
  std::array<double, kWinClassCount> classSquare{};
  for (std::size_t r = 0; r < named.size(); ++r)
    for (std::size_t s = r; s < named.size(); ++s) {
      const PairShape shape = pairShape(named[r], named[s]);
      auto found = shapes.find(shape);
      if (found == shapes.end()) found = shapes.emplace(shape, pairOdds(shape)).first;
      const PairOdds& pair = found->second;
      const double times = r == s ? 1 : 2;
      square += times * pair.product;
      for (std::size_t c = 0; c < kWinClassCount; ++c) classSquare[c] += times * pair.both[c];
      if (r != s) continue;
      odds.meanWin += pair.firstWin;
      for (std::size_t c = 0; c < kWinClassCount; ++c) odds.classMean[c] += pair.firstClass[c];
    }
  odds.winVariance = square - odds.meanWin * odds.meanWin;
  for (std::size_t c = 0; c < kWinClassCount; ++c)
    odds.classVariance[c] = classSquare[c] - odds.classMean[c] * odds.classMean[c];
  return odds;
}

const DrawOdds& Lotto::drawOdds() const {
  if (!odds_ || odds_->full != C_VOLL_SYS || odds_->numbers != L_MENGE_SY_ZAHLEN || odds_->rows != L_SYS_REIHEN ||
      odds_->places != L_SYS_ZAHLEN) {
    std::vector<RowPositions> rows;
    if (C_VOLL_SYS != 1)
      for (int r = 1; r <= std::min(L_SYS_REIHEN, L_SYS_ZAHLEN.columns()); ++r) {
        RowPositions& row = rows.emplace_back();
        for (int j = 1; j <= kDrawn; ++j)
          row[static_cast<std::size_t>(j - 1)] = L_SYS_ZAHLEN.contains(j, r) ? L_SYS_ZAHLEN(j, r) : 0;
      }
    odds_ = {C_VOLL_SYS, L_MENGE_SY_ZAHLEN, L_SYS_REIHEN, L_SYS_ZAHLEN,
             C_VOLL_SYS == 1 ? fullSystemOdds(L_MENGE_SY_ZAHLEN) : partialSystemOdds(rows, L_MENGE_SY_ZAHLEN)};
  }
  return odds_->odds;
}

}  // namespace lotto
