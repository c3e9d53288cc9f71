/*
 * Runs the wheel from building its tiles to paying the prize. SetupSpinWheel lays out two equal
 * strips, and tiles passing the pointer set currentReward. AnimationList::StartSpin takes a ticket
 * and locks the buttons here, then its routine calls RewardPlayer, which pays currentReward and
 * starts its display; ResetSpin unlocks the wheel at the end. Tickets, owned cars and rims are
 * read from and written to the store and not cached in fields. OnEnable reads the free-turn stamp
 * and OnDisable saves it, so timeStamp must be right before the panel is hidden.
 */
#include "rewards/spin/SpinManager.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/SoundSource.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/CarOwnership.h"
#include "progress/MoneyCounter.h"
#include "progress/PlayerDataPersistant.h"
#include "progress/StoreKeys.h"
#include "progress/WalletMath.h"
#include "rewards/PrizeText.h"
#include "rewards/spin/AnimationList.h"
#include "rewards/spin/EndRewardObject.h"
#include "rewards/spin/SpinPart.h"
#include "rewards/spin/SpinPointer.h"
#include "rewards/spin/SpinStamp.h"

namespace bd {
namespace {

// Several players let quick clicks overlap; PlayHitClip looks for a free one.
constexpr int kClickPlayers = 5;

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

Sprite RewardItem::rewardSp(const Scene& scene) const {
    const SpinManager* manager = SpinManager::Instance(scene);
    const auto type = static_cast<int>(rewardType);
    // The type is used as an array index, so a value outside the enum gives an empty sprite.
    if (!manager || type < 0 || type >= kRewardTypeCount) return {};
    return manager->rewardSprites[static_cast<std::size_t>(type)];
}

SpinManager* SpinManager::Instance(const Scene& scene) {
    return scene.FindObjectOfType<SpinManager>(true);
}

void SpinManager::Awake() { SetupSpinWheel(); }

void SpinManager::SetupSpinWheel() {
    // The scene and Awake may both call this, and a second run would add a second set of tiles.
    // The flag is set before the template and the parent are checked, so both have to be assigned
    // before the first call.
    if (setUp_) return;
    setUp_ = true;
    for (int i = 0; i < kClickPlayers; ++i) {
        auto* player = gameObject().AddComponent<SoundSource>();
        player->loop = false;
        clickPlayers.push_back(player);
    }
    if (pointer) pointer->manager = this;
    Show(particleAnim, false);
    if (!spinPartTemplate || !chunksParent) return;

    const std::size_t n = rewarItem.size();
    auto place = [&](std::size_t i) {
        // The strip is laid out around its parent's origin: with 8 tiles of 7.5, tile 0 is at -30
        // and tile 7 at 22.5.
        return unitXSize * static_cast<float>(i) - unitXSize * static_cast<float>(n) * 0.5f;
    };
    auto makeTile = [&](GameObject* parent, std::size_t i) {
        SpinPart* tile = spinPartTemplate(scene(), parent);
        if (tile) {
            tile->gameObject().name = "Cunk Value " + std::to_string(i);
            // The manager is set before SetValues runs, because the tile asks it for its caption.
            tile->manager = this;
        }
        return tile;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (SpinPart* tile = makeTile(chunksParent, i)) chunkSlices.push_back(tile);
    for (std::size_t i = 0; i < chunkSlices.size(); ++i)
        chunkSlices[i]->SetValues(rewarItem[i], place(i));

    const float stripLength = unitXSize * static_cast<float>(n);
    // The strip wraps after exactly the distance between the two strips, so the jump back shows
    // the same picture. With a length of 60, the copy of tile 0 is at 60 - 30 = 30, one tile after
    // tile 7.
    if (listAnim) listAnim->tileSizeX = stripLength;
    // A second strip one strip length further on, so the pointer always has tiles under it.
    GameObject* stripRoot = listAnim ? &listAnim->gameObject() : chunksParent->parent();
    obj2 = scene().CreateObject(chunksParent->name, stripRoot);
    // The copy takes over the whole transform of the first strip, and then only its position is
    // replaced.
    obj2->transform = chunksParent->transform;
    obj2->transform.position = {stripLength, 0.f, 0.f};
    for (std::size_t i = 0; i < n; ++i) {
        SpinPart* copy = makeTile(obj2, i);
        if (!copy) continue;
        copy->SetValues(rewarItem[i], place(i));
        copy->SetType_Count(rewarItem[i]);
    }
}

void SpinManager::OnEnable() {
    const EpochSeconds now = engine().services().clock.Now();
    // The current time is passed as the fallback, so a player without a saved stamp begins a full
    // wait.
    const auto stamp = ParseSpinStamp(store().ReadText(keys::kTimer, FormatSpinStamp(now)));
    // A stamp that does not read counts as the earliest time there is: long enough ago.
    timeStamp = stamp.value_or(std::numeric_limits<EpochSeconds>::min());
    // A stamp 20 hours old leaves 82800 - 72000 = 10800 seconds. An unreadable stamp gives 0
    // directly, since subtracting the smallest time from now would overflow.
    remainingTime = stamp ? nextFreeTurn - (now - *stamp) : 0;
    if (remainingTime > 0) return;
    // The new stamp has to be in place before the panel is hidden below, because OnDisable writes
    // it to the store.
    timeStamp = now;
    AddTickets(1);
    Show(freeSpinWindow, true);
    gameObject().SetActive(false);
}

void SpinManager::OnDisable() {
    // A spin cut off by hiding the panel leaves the wheel usable when it is shown again.
    if (spinning_) {
        if (currentReward && currentReward->endRewardObj)
            currentReward->endRewardObj->SetActive(false);
        ResetSpin();
    }
    store().WriteText(keys::kTimer, FormatSpinStamp(timeStamp));
    store().SaveStore();
}

void SpinManager::Update() {
    if (ticketsText) ticketsText->text = "Spin tickets: " + std::to_string(Tickets());
    if (timerText) {
        // The time left is taken from the clock at each update, while remainingTime keeps its
        // value from when the panel was shown.
        const EpochSeconds left = timeStamp + nextFreeTurn - engine().services().clock.Now();
        timerText->text =
            left > 0 ? "Free spin in " + WaitText(left) : "A free spin waits: open the wheel again";
    }
}

void SpinManager::ResetSpin() {
    Show(particleAnim, false);
    SetSpinning(false);
}

void SpinManager::SetSpinning(bool on) {
    spinning_ = on;
    for (Button* b : btns)
        if (b) b->interactable = !on;
}

void SpinManager::PlayHitClip() {
    // The first idle player takes the click; when all of them are busy the click is dropped.
    for (SoundSource* player : clickPlayers) {
        if (!player || player->isPlaying()) continue;
        player->clip = pointHitSound;
        player->Play();
        return;
    }
}

void SpinManager::HitStart(Image* sp) {
    PlayHitClip();
    if (sp) sp->ShowSprite(pointSprite[1]);
}

void SpinManager::HitEnd(Image* sp) {
    if (sp) sp->ShowSprite(pointSprite[0]);
}

void SpinManager::RewardPlayer() {
    Show(particleAnim, true);
    // Each way through this method leads to an unlock: here without a prize, in AnimEndCoin after
    // a display, or in the last branch without a display.
    if (!currentReward) {
        Say("The wheel stopped between two tiles: no prize this time.");
        ResetSpin();
        return;
    }
    // The prize is paid before its display starts, so hiding the panel during the celebration does
    // not lose it.
    PayPrize(*currentReward);
    if (EndRewardObject* display = currentReward->endRewardObj)
        display->PlayAnim(currentReward->rewardType == RewardType::Coin ? "coinReward"
                                                                        : "prizeReward");
    else
        ResetSpin();
}

void SpinManager::PayPrize(const SpinPart& prize) {
    const std::int32_t n = prize.rewardC();
    // A case that gives something returns; one that cannot breaks out to the message at the end.
    switch (prize.rewardType) {
        case RewardType::Coin:
            if (moneyCounter) moneyCounter->AddMoney(n);
            Say("You won " + FormatGrouped(n) + " $!");
            return;
        case RewardType::Ticket:
            AddTickets(n);
            Say("You won " + std::to_string(n) + (n == 1 ? " spin ticket!" : " spin tickets!"));
            return;
        case RewardType::Car: {
            // The number has to be checked first, because it indexes carPrices further down.
            if (!ValidCar(n)) break;
            // A car is given once; a repeat pays its price in money. The car is also added to the
            // count of opened cars only the first time.
            if (!IsCarOwned(store(), n)) {
                OwnCar(store(), n);
                CountOpenedCar(store());
                Say("You won a new car: the " + CarName(n) + "!");
                return;
            }
            const std::int32_t price = carPrices[static_cast<std::size_t>(n)];
            if (moneyCounter) moneyCounter->AddMoney(price);
            Say("You already own the " + CarName(n) + ": you get its price, " +
                FormatGrouped(price) + " $!");
            return;
        }
        case RewardType::Rim: {
            // The rims go to the car whose number is stored under kCarID: prize 2 with car 1
            // stored writes 2 as the rim of car 1.
            const std::int32_t car = store().ReadInt(keys::kCarID);
            if (n < 0 || n >= rimCount || !ValidCar(car)) break;
            store().WriteInt(keys::RimSelected(car), n);
            Say("You won new rims for the " + CarName(car) + "!");
            return;
        }
    }
    Say("This tile holds nothing that can be given: no prize this time.");
}

// Opens the window that offers more spins and does not itself start a spin;
// AnimationList::StartSpin calls it when there is no ticket.
void SpinManager::OnClickSpin() { Show(getMoreSpins, true); }

// Closes the offer window; the buying itself is in BuySpin, which calls this after a purchase.
void SpinManager::OnClickBuySpin() { Show(getMoreSpins, false); }

void SpinManager::OnClickBack() { gameObject().SetActive(false); }

void SpinManager::SetActive(bool v) { gameObject().SetActive(v); }

void SpinManager::BuySpin() {
    if (!moneyCounter || spinPrice < 0) return;
    // The ticket is added by the callback handed to Pay, and a false result is treated as too
    // little money.
    if (!moneyCounter->Pay(spinPrice, [this] { AddTickets(1); })) {
        if (notEnoughText)
            notEnoughText->text =
                FormatGrouped(static_cast<std::int64_t>(spinPrice) - moneyCounter->amount) + " $";
        Show(notEnoughPanel, true);
        moneyCounter->PlayAudio(1);
        return;
    }
    moneyCounter->PlayAudio(0);
    OnClickBuySpin();
    Say("One more spin ticket: press Spin!");
}

std::int32_t SpinManager::Tickets() const {
    PlayerDataPersistant data;
    data.Load(store());
    return data.TicketSpin();
}

bool SpinManager::TakeTicket() {
    if (Tickets() <= 0) return false;
    AddTickets(-1);
    return true;
}

void SpinManager::AddTickets(std::int32_t count) {
    PlayerDataPersistant data;
    // The whole record is loaded and saved again around the one change, so its other values are
    // kept.
    data.Load(store());
    // The sum stops at the integer limits, where a plain addition would overflow.
    data.SetTicketSpin(SaturatingAdd(data.TicketSpin(), count));
    data.SaveGameData(store());
}

const std::string& SpinManager::CaptionOf(RewardType type) const {
    // The result is a reference, so the empty caption needs a string that outlives the call.
    static const std::string kNone;
    const auto i = static_cast<int>(type);
    return i >= 0 && i < kRewardTypeCount ? rewardCaptions[static_cast<std::size_t>(i)] : kNone;
}

bool SpinManager::ValidCar(std::int32_t car) const {
    return car >= 0 && static_cast<std::size_t>(car) < carPrices.size();
}

std::string SpinManager::CarName(std::int32_t car) const {
    if (car >= 0 && static_cast<std::size_t>(car) < carNames.size())
        return carNames[static_cast<std::size_t>(car)];
    // A car without a name is still announced, for example as "car 9".
    return "car " + std::to_string(car);
}

void SpinManager::Say(const std::string& text) {
    if (resultText) resultText->text = text;
}

SpinManager::TilePlace SpinManager::PlaceOf(const SpinPart& tile) const {
    const float pointerX = pointer ? pointer->gameObject().WorldPosition().x : 0.f;
    // Tiles are drawn 8 canvas units narrower than their spacing, which leaves a gap: 7.5 * 16 - 8
    // = 112, so half is 56.
    const float half = std::max(unitXSize * pixelsPerUnit - 8.f, 0.f) / 2.f;
    TilePlace p;
    // The distance from the pointer in world units becomes an offset from the window's middle.
    // With a window 400 wide around 0, a tile 10 units to the right is centred at 160; its edges
    // 104 and 216 are cut to 104 and 200, which leaves a width of 96 around 152.
    p.centre = stripWindow.x + (tile.gameObject().WorldPosition().x - pointerX) * pixelsPerUnit;
    const float windowLeft = stripWindow.x - stripWindow.w / 2;
    const float windowRight = stripWindow.x + stripWindow.w / 2;
    const float left = std::max(p.centre - half, windowLeft);
    const float right = std::min(p.centre + half, windowRight);
    // For a tile wholly outside the window right is less than left, and the width becomes 0.
    p.visibleWidth = std::max(right - left, 0.f);
    p.visibleCentre = (left + right) / 2;
    // The inner 60 percent of the tile has to fit: in the same example 160 + 33.6 = 193.6 is still
    // within 200.
    p.middleInside = p.centre - half * 0.6f >= windowLeft && p.centre + half * 0.6f <= windowRight;
    return p;
}

void SpinManager::Describe(Describer& d) {
    d.Field("speed", speed);
    d.Property("rewarItem", [this] { return Value(static_cast<std::int64_t>(rewarItem.size())); });
    d.Field("getMoreSpins", getMoreSpins);
    d.Field("btns", btns);
    d.Field("particleAnim", particleAnim);
    d.Field("listAnim", listAnim);
    d.Field("pointHitSound", pointHitSound);
    d.Field("chunksParent", chunksParent);
    d.Field("unitXSize", unitXSize);
    d.Field("chunkSlices", chunkSlices);
    d.Field("obj2", obj2);
    d.Field("currentReward", currentReward);
    d.Property("remainingTime", [this] { return Value(std::int64_t{remainingTime}); });
    d.Property("timeStamp", [this] { return Value(std::int64_t{timeStamp}); });
    d.Field("moneyCounter", moneyCounter);
    d.Field("spinPrice", spinPrice);
    d.Field("carPrices", carPrices);
    d.Field("rimCount", rimCount);
    d.Field("ticketsText", ticketsText);
    d.Field("timerText", timerText);
    d.Field("resultText", resultText);
    d.Field("notEnoughPanel", notEnoughPanel);
    d.Field("freeSpinWindow", freeSpinWindow);
    d.Property("spinning", [this] { return Value(spinning_); });
    d.Property("tickets", [this] { return Value(static_cast<std::int64_t>(Tickets())); });
    d.Op("OnClickSpin", [this] { OnClickSpin(); });
    d.Op("OnClickBuySpin", [this] { OnClickBuySpin(); });
    d.Op("OnClickBack", [this] { OnClickBack(); });
    d.Op("SetActive", [this](bool v) { SetActive(v); });
    d.Op("BuySpin", [this] { BuySpin(); });
    d.Op("ResetSpin", [this] { ResetSpin(); });
    d.Op("PlayHitClip", [this] { PlayHitClip(); });
    d.Op("RewardPlayer", [this] { RewardPlayer(); });
    // Scripts name the pointer's object.
    auto imageOf = [this](const std::string& name) {
        // A leading '@' is dropped before the search. An unknown name gives a null image, with
        // which HitStart still plays its click.
        GameObject* o = scene().Find(name.starts_with('@') ? name.substr(1) : name);
        return o ? o->GetComponent<Image>() : nullptr;
    };
    d.Op("HitStart", [this, imageOf](std::string name) { HitStart(imageOf(name)); });
    d.Op("HitEnd", [this, imageOf](std::string name) { HitEnd(imageOf(name)); });
}

}  // namespace bd
