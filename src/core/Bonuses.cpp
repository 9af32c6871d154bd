/*
 * Builds the bonus table once, on the first call to Table(), and hands out read-only access to it.
 * Find() looks a reward number up in that same table, so GameManager's panel, gold purchase and
 * welcome text all work from the same rows. Fields a row leaves unset keep the defaults of Row,
 * and readers take those as "does not apply".
 */
#include "core/Bonuses.h"

namespace bonuses {

const std::vector<Row>& Table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        Row critical;
        critical.number = kCritical;
        critical.flag = "doubleCrt";
        // In seconds: 300 is the 5 minutes the offer texts spell out, so change both together.
        critical.seconds = 300;
        critical.button = "CriticalBonusBtn";
        critical.sprite = "assets/art/ui/bonus_critical.svg";
        critical.titleKr = "2배 크리티컬";
        critical.titleEn = "Double Critical";
        critical.offerKr = "광고 시청 또는 골드로 5분간 크리티컬 버프를 획득합니다.";
        critical.offerEn = "Watch ads or earn a 5 minute critical buff with gold.";
        critical.beginKr = "크리티컬 효과가 발동됩니다.";
        critical.beginEn = "Activating Critical Effects.";
        critical.endKr = "광고 버프로 인한 크리티컬 효과가 사라졌습니다.\n 다시 효과를 적용하세요.";
        critical.endEn = "End of Ad Effect.";
        critical.keyId = "bonusCritical";
        critical.keyKr = "두 배 크리티컬 보너스";
        critical.keyEn = "Double critical bonus";
        // OnClickGoldReward charges this amount and refuses a row priced 0. The speed and repair
        // offers also write the 5 into their texts.
        critical.goldPrice = 5;

        Row speed;
        speed.number = kSpeed;
        speed.flag = "doubleSpeed";
        speed.seconds = 300;
        speed.button = "SpeedBonusBtn";
        speed.sprite = "assets/art/ui/bonus_speed.svg";
        speed.titleKr = "2배 속도";
        speed.titleEn = "Double Speed";
        speed.offerKr = "광고 시청 또는 5골드로 5분간 2배 속도 버프를 획득합니다.";
        speed.offerEn = "Watch ads or earn a 5 minute speedx2 buff with 5 gold.";
        speed.beginKr = "생산속도, 레일속도가 증가합니다.";
        speed.beginEn = "All Speed Increase.";
        speed.endKr = "광고 버프로 인한 속도 증가가 사라졌습니다.\n 다시 효과를 적용하세요.";
        speed.endEn = "End of Ad Effect.";
        speed.keyId = "bonusSpeed";
        speed.keyKr = "두 배 속도 보너스";
        speed.keyEn = "Double speed bonus";
        speed.goldPrice = 5;

        // No flag, seconds or end texts: the repair is done at once and leaves nothing running.
        Row repair;
        repair.number = kRepairAll;
        repair.button = "RepairBonusBtn";
        repair.sprite = "assets/art/ui/bonus_repair.svg";
        repair.titleKr = "전체 수리";
        repair.titleEn = "Repair All";
        repair.offerKr = "광고 시청 또는 5골드로 기계를 전체 수리 합니다.";
        repair.offerEn = "Watch ads or earn a 5 minute repair buff with 5 gold.";
        repair.beginKr = "모든 기계 수리 완료.";
        repair.beginEn = "All machine repairs completed.";
        repair.keyId = "bonusRepair";
        repair.keyKr = "모두 수리 보너스";
        repair.keyEn = "Repair-all bonus";
        repair.goldPrice = 5;

        // With no offer text and no gold price, OnClickOpenAdInfoCanvas leaves the panel's text
        // alone for this row.
        Row dollar;
        dollar.number = kDollar;
        dollar.flag = "isAdDollar";
        dollar.cooldown = true;
        dollar.seconds = 300;
        dollar.button = "DollarBonusBtn";
        dollar.sprite = "assets/art/ui/bonus_dollar.svg";
        dollar.titleKr = "달러 보너스";
        dollar.titleEn = "Dollar Bonus";
        dollar.keyId = "bonusDollar";
        dollar.keyKr = "달러 보너스";
        dollar.keyEn = "Dollar bonus";

        // The HUD's bonus row, from the left: speed, critical, repair, dollars.
        r = {speed, critical, repair, dollar};
        // Gives numbers 3, 4 and 5. A fourth box would take 6, the offline revenue's number, and
        // Find() would return the box, which comes first.
        for (int box = 0; box < 3; ++box) {
            Row gacha;
            gacha.number = kGachaBox + box;
            gacha.receiver = Receiver::Gacha;
            r.push_back(gacha);
        }
        Row offline;
        offline.number = kOfflineRevenue;
        offline.receiver = Receiver::Offline;
        r.push_back(offline);
        return r;
    }();
    return rows;
}

// Searches by number because position differs: critical is number 0 but sits second. The pointer
// stays valid, as the table never changes once built.
const Row* Find(int number) {
    for (const Row& r : Table())
        if (r.number == number) return &r;
    return nullptr;
}

}  // namespace bonuses
