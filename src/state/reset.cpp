#include "game/lotto.h"

namespace lotto {

void Lotto::P_V_AR_LOESCHEN() {
  L_FUENFER.create(kMaxPlayers, kFiveHistory);
  L_FUENFERZ.create(kMaxPlayers, kFiveHistory);
  L_SECHSER.create(kMaxPlayers, kSixHistory);
  L_SECHSERS.create(kMaxPlayers, kSixSuperHistory);
  L_DREI.renew();
  L_DREIZ.renew();
  L_VIER.renew();
  L_FUENF.renew();
  L_FUENFZ.renew();
  L_SECHS.renew();
  L_SECHSS.renew();
  D_GEWINN.renew();
  D_KOSTEN.renew();
  D_SALDO.renew();
  L_GEZ_LOTTO_ZAHLEN.renew();
  L_W = 0;
  L_ZIEHUNG = 0;
  L_ANZAHL_SPIELWOCHEN = 0;
  C_SPIEL_BEGONNEN = 0;
}

void Lotto::P_TIPZAHLEN_LOESCHEN() {
  L_TIP_ZAHLEN.create(L_ANZAHL, L_MENGE_SY_ZAHLEN);
  X_TIP_ZAHLEN.create(L_ANZAHL, L_MENGE_SY_ZAHLEN);
}

}  // namespace lotto
