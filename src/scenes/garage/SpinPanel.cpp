#include <string>

#include "content/CarCatalog.h"
#include "content/Customisation.h"
#include "content/MenuLook.h"
#include "content/RewardPictures.h"
#include "content/RewardScreens.h"
#include "content/RewardTables.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerArea2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/spin/AnimationList.h"
#include "rewards/spin/ConfettiBurst.h"
#include "rewards/spin/EndRewardObject.h"
#include "rewards/spin/SpinManager.h"
#include "rewards/spin/SpinPart.h"
#include "rewards/spin/SpinPointer.h"
#include "scenes/garage/RewardPanels.h"

namespace bd {
namespace {

// The strip and its pointer stand far from the garage floor, on a physics layer of their own,
// so the tiles' trigger areas only ever meet the pointer.
constexpr int kSpinLayer = 29;
constexpr glm::vec3 kStripPlace{0.f, -50.f, 4000.f};

// The tile template: its widgets from the tile table, a trigger area as wide as the tile and
// the prize card's reward display.
SpinPart* BuildTile(Scene& s, GameObject* parent, float unitXSize) {
    GameObject* tile = s.CreateObject("Tile", parent);
    auto* part = tile->AddComponent<SpinPart>();
    const BuiltScreen w = BuildScreen(s, SpinTileScreen(), kMenuLook, tile);
    part->spRend = w.Get<Image>("TileBack");
    part->iconSpRend = w.Get<Image>("TileIcon");
    part->valueText = w.Get<Text>("TileValue");
    part->captionText = w.Get<Text>("TileCaption");
    auto* area = tile->AddComponent<TriggerArea2D>();
    area->size = {unitXSize, 4.f};
    area->layerMask = 1u << kSpinLayer;

    auto* display = w.Object("Reward")->AddComponent<EndRewardObject>();
    display->bgSpriteRend1 = w.Get<Image>("RewardGlow");
    display->bgSpriteRend = w.Get<Image>("RewardBack");
    display->iconSpriteRend = w.Get<Image>("RewardIcon");
    display->quantText = w.Get<Text>("RewardAmount");
    display->iconSpriteRend1 = w.Get<Image>("RewardBadgeIcon");
    display->quantText1 = w.Get<Text>("RewardBadgeAmount");
    part->endRewardObj = display;
    return part;
}

// The pointer's picture stays on the canvas; its object is a small body where the strip passes
// (a body, not a trigger: 2D areas notice only bodies that are not).
SpinPointer* BuildPointer(GameObject& o) {
    o.transform.position = kStripPlace;
    auto* pointer = o.AddComponent<SpinPointer>();
    pointer->image = o.GetComponent<Image>();
    auto* body = o.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->layer = kSpinLayer;
    auto* point = o.AddComponent<SphereCollider>();
    point->radius = 0.1f;
    point->layer = kSpinLayer;
    return pointer;
}

void SetPrizes(SpinManager& spin) {
    spin.rewardSprites = {Sprite{"coin", CoinPicture()}, Sprite{"ticket", TicketPicture()},
                          Sprite{"car", CarPicture()}, Sprite{"rim", RimPicture()}};
    spin.pointSprite = {Sprite{"pointer", PointerPicture(false)},
                        Sprite{"pointerHit", PointerPicture(true)}};
    spin.rewarItem.clear();
    for (const SpinTileInfo& t : SpinTiles())
        spin.rewarItem.push_back({t.colour, t.amount, static_cast<RewardType>(t.kind)});
    for (const CarInfo& car : AllCars()) {
        spin.carPrices.push_back(car.price);
        spin.carNames.push_back(car.name);
    }
    spin.rimCount = static_cast<std::int32_t>(kRimPrices.size());
    spin.spinPrice = kSpinTicketPrice;
    spin.speed = 3;
}

void BuildStrip(Scene& s, SpinManager& spin, GameObject* panel) {
    GameObject* strip = s.CreateObject("SpinStrip", panel);
    strip->transform.position = kStripPlace;
    auto* list = strip->AddComponent<AnimationList>();
    list->animCurves = {Easing::OutCubic, Easing::OutQuart, Easing::OutQuint, Easing::OutBack};
    spin.listAnim = list;
    spin.chunksParent = s.CreateObject("SpinChunks", strip);
    spin.stripWindow = SpinStripWindow();
    // One tile's width of the strip fills a tile and the gap beside it on the canvas.
    spin.pixelsPerUnit = (kSpinTileWidth + 8) / spin.unitXSize;
    spin.spinPartTemplate = [unitXSize = spin.unitXSize](Scene& scene, GameObject* parent) {
        return BuildTile(scene, parent, unitXSize);
    };
    spin.SetupSpinWheel();
}

}  // namespace

void BuildSpinPanel(Scene& s, const GarageParts& g) {
    BuildScreen(s, SpinButtonScreen(), kMenuLook);  // first, so the panel covers it when open
    const BuiltScreen head = BuildScreen(s, SpinScreenHead(), kMenuLook);
    GameObject* panel = head.Object("SpinPanel");
    auto* spin = panel->AddComponent<SpinManager>();
    spin->moneyCounter = g.money;
    SetPrizes(*spin);
    spin->ticketsText = head.Get<Text>("SpinTickets");
    spin->timerText = head.Get<Text>("SpinTimer");
    spin->pointer = BuildPointer(*head.Object("SpinPointer"));
    if (spin->pointer->image) spin->pointer->image->ShowSprite(spin->pointSprite[0]);
    BuildStrip(s, *spin, panel);

    const BuiltScreen foot = BuildScreen(s, SpinScreenFoot(), kMenuLook);
    spin->resultText = foot.Get<Text>("SpinResult");
    spin->btns = {foot.Get<Button>("SpinNowButton"), foot.Get<Button>("SpinBackButton"),
                  head.Get<Button>("SpinPanelClose")};
    GameObject* particles = foot.Object("SpinParticles");
    particles->AddComponent<ConfettiBurst>()->Build(s, SpinCelebrationArea());
    spin->particleAnim = particles;
    spin->getMoreSpins = foot.Object("SpinMorePanel");
    const std::string price = std::to_string(spin->spinPrice) + " $";
    foot.Get<Text>("SpinMoreText")->text = "Buy a spin ticket for " + price + " and spin again.";
    foot.Get<Button>("SpinBuyButton")->label = "Buy for " + price;
    ScreenRows shortRows;
    AddSpinNotEnoughWindow(shortRows);
    const BuiltScreen shortOf = BuildScreen(s, shortRows.Rows(), kMenuLook);
    spin->notEnoughPanel = shortOf.Object("SpinNoCoins");
    spin->notEnoughText = shortOf.Get<Text>("SpinNoCoinsAmount");

    spin->freeSpinWindow = BuildScreen(s, FreeSpinScreen(), kMenuLook).Object("FreeSpinWindow");
}

}  // namespace bd
