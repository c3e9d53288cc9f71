/*
 * Turns parking level groups already in the scene into judged levels. Each group with a bay gets a
 * manager object whose judge holds the level's limits, the shared read-outs and result panels, and
 * a callback that pays the award into the scene's wallet. Pieces of the level that count as hits
 * are then tied to that same judge.
 */
#include "scenes/results/ParkingSites.h"

#include "content/LayoutBox.h"
#include "platform/SoundSource.h"
#include "platform/carkit/ParkingBay.h"
#include "platform/carkit/ParkingJudge.h"
#include "platform/ui/UiBuild.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

// What a hit on a piece of this kind counts as, if anything.
bool HitKind(PieceKind kind, ParkingHitItem::Kind& out) {
    // `out` is written only when the result is true, so a caller must not read it after false.
    switch (kind) {
        case PieceKind::Cone:
        case PieceKind::Barrier:
        case PieceKind::Wall:
            out = ParkingHitItem::Kind::Obstacle;
            return true;
        case PieceKind::ParkedCar:
            out = ParkingHitItem::Kind::ParkedCar;
            return true;
        default:
            return false;
    }
}

void AddHitItems(GameObject& group, ParkingJudge* judge) {
    // Only direct children of the group are visited. The kind comes from the piece's LayoutBox, so
    // a child without one gets no hit item, and neither does a kind that HitKind turns down.
    for (GameObject* piece : group.children()) {
        auto* box = piece->GetComponent<LayoutBox>();
        ParkingHitItem::Kind kind;
        if (!box || !HitKind(box->kind, kind)) continue;
        auto* item = piece->AddComponent<ParkingHitItem>();
        item->kind = kind;
        item->judge = judge;
    }
}

}  // namespace

MoneyCounter* SceneWallet(Scene& s) {
    if (auto* wallet = s.FindObjectOfType<MoneyCounter>(true)) return wallet;
    auto* wallet = s.CreateObject("MoneyWallet")->AddComponent<MoneyCounter>();
    wallet->moneyText =
        ui::MakeText(s, "MoneyText", "0 $", ui::At(Anchor::TopLeft, 140, 35, 240, 44), nullptr, 30);
    return wallet;
}

void AddParkingJudges(Scene& s, const std::string& group, const std::string& prefix,
                      const ParkingJudgeSettings& judging, std::span<const ParkingLevelRule> rules,
                      const ResultTarget& target, const ObjectiveHud& hud) {
    // Makes sure a wallet exists before a judge can pay; the returned pointer isn't needed because
    // payAward looks the wallet up itself.
    SceneWallet(s);
    // One pair of panels serves all the levels. The counts 3 and 1 are the text lines requested,
    // matching the indices read from `lines` below.
    ResultPanel success = BuildResultPanel(s, "SuccessPanel", "Parked!", 3, true, target);
    ResultPanel failed = BuildResultPanel(s, "FailedPanel", "Level failed", 1, false, target);

    for (std::size_t i = 0;; ++i) {
        const std::string n = std::to_string(i);
        GameObject* level = s.Find(group + n);
        // The first missing number ends the search, so groups must be numbered without gaps: with
        // 0, 1 and 3 present, group 3 is never reached. A missing bay skips just its own level.
        if (!level) break;
        GameObject* bay = s.Find(prefix + n + "_Bay1");
        if (!bay || bay->parent() != level) continue;

        GameObject* manager = s.CreateObject(prefix + n + "_Manager", level);
        manager->tag = "Manager";
        manager->AddComponent<SoundSource>();
        auto* judge = manager->AddComponent<ParkingJudge>();
        judge->settings = judging;
        // A level past the end of `rules` keeps the awards and limits of `judging`. With 2 rules,
        // levels 0 and 1 get their own and level 2 uses the shared settings.
        if (i < rules.size()) {
            judge->settings.awards = rules[i].awards;
            judge->settings.limitMinutes = rules[i].limitMinutes;
            judge->settings.limitSeconds = static_cast<float>(rules[i].limitSeconds);
        }
        bay->AddComponent<ParkingBay>();
        judge->bay = bay;
        judge->hitCountText = hud.hits;
        judge->holdCountdownText = hud.hold;
        judge->timeText = hud.clock;
        judge->successPanel = success.panel;
        judge->failedPanel = failed.panel;
        judge->stars = success.stars;
        judge->awardText = success.lines[0];
        judge->bestTimeText = success.lines[1];
        judge->currentTimeText = success.lines[2];
        judge->failReasonText = failed.lines[0];
        judge->drivingControlsName = "DrivingControls";
        // The wallet is looked up at payment time, not captured. The result tells the judge
        // whether the award was paid, and is false when no wallet is found. The scene is captured
        // by reference, so it must outlive the judge.
        judge->payAward = [&s](std::int32_t award) {
            auto* wallet = s.FindObjectOfType<MoneyCounter>();
            if (wallet) wallet->AddMoney(award);
            return wallet != nullptr;
        };
        AddHitItems(*level, judge);
    }
}

}  // namespace bd
