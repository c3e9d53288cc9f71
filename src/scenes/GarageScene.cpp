#include <functional>
#include <string>

#include "content/CarCatalog.h"
#include "flow/modes/ModePlayEntry.h"
#include "flow/modes/ModeSelectController.h"
#include "flow/startup/MenuHub.h"
#include "garage/CarSettings.h"
#include "garage/GarageAudio.h"
#include "garage/GarageManager.h"
#include "garage/MenuCamera.h"
#include "garage/TuningController.h"
#include "garage/VehicleSelect.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CashRewardController.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "progress/T_Cups.h"
#include "scenes/GarageUi.h"
#include "scenes/MenuUi.h"
#include "scenes/ModeSelectUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"

namespace bd {
namespace {

using ui::At;

constexpr glm::vec4 kGreen{0.13f, 0.62f, 0.30f, 1.f};

// The objects that the garage's buttons act on.
struct Garage {
    VehicleSelect* select = nullptr;
    GarageManager* manager = nullptr;
    TuningController* tuning = nullptr;
    MoneyCounter* money = nullptr;
    T_Cups* cups = nullptr;
    GameObject* home = nullptr;
};

void OnPress(Button* b, std::function<void()> fn) { b->AddListener(std::move(fn)); }

// Replaces what a button made by a shared builder does.
void Rewire(Scene& s, const std::string& name, std::function<void()> fn) {
    GameObject* o = s.Find(name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) return;
    b->RemoveAllListeners();
    b->AddListener(std::move(fn));
}

// Walls, the turntable under the shown car, lamps and the light; the floor is drawn as a
// unit box scaled by its object.
void BuildGarageRoom(Scene& s, GameObject& floor) {
    auto unitBox = std::make_shared<const MeshData>(MakeBox({1.f, 1.f, 1.f}));
    floor.AddComponent<MeshRenderer>(
        unitBox, MakeMaterial("GarageFloor", {0.20f, 0.21f, 0.23f, 1.f}, 0.f, 0.75f));
    auto wallPaint = MakeMaterial("GarageWall", {0.16f, 0.19f, 0.26f, 1.f}, 0.f, 0.2f);
    struct Wall {
        const char* name;
        glm::vec3 position, size;
    };
    for (const Wall& w : {Wall{"GarageWallBack", {0.f, 2.5f, 7.f}, {14.f, 5.f, 0.2f}},
                          Wall{"GarageWallLeft", {-7.f, 2.5f, 0.f}, {0.2f, 5.f, 14.f}},
                          Wall{"GarageWallRight", {7.f, 2.5f, 0.f}, {0.2f, 5.f, 14.f}}}) {
        GameObject* o = s.CreateObject(w.name);
        o->transform.position = w.position;
        o->transform.scale = w.size;
        o->AddComponent<MeshRenderer>(unitBox, wallPaint)->castShadows = false;
    }
    auto lampGlow = MakeMaterial("GarageLamp", {1.f, 0.98f, 0.92f, 1.f});
    lampGlow->emission = {1.f, 0.97f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = s.CreateObject("GarageLamp" + std::to_string(i + 1));
        lamp->transform.position = {-3.f + 3.f * static_cast<float>(i), 4.6f, 6.85f};
        lamp->transform.scale = {1.8f, 0.12f, 0.05f};
        lamp->AddComponent<MeshRenderer>(unitBox, lampGlow)->castShadows = false;
    }
    // A thin disc with a bright rim, its top just above the floor.
    GameObject* turntable = s.CreateObject("Turntable");
    turntable->transform.position = {0.f, 0.01f, 0.f};
    turntable->AddComponent<MeshRenderer>(
        std::make_shared<const MeshData>(MakeCylinder(2.9f, 0.02f, 48)),
        MakeMaterial("Turntable", {0.32f, 0.33f, 0.36f, 1.f}, 0.6f, 0.7f));
    GameObject* ring = s.CreateObject("TurntableRing");
    ring->transform.position = {0.f, 0.008f, 0.f};
    ring->AddComponent<MeshRenderer>(
        std::make_shared<const MeshData>(MakeCylinder(3.05f, 0.016f, 48)),
        MakeMaterial("TurntableRing", kAccentColour, 0.f, 0.5f));
    AddSun(s);
}

// Camera, floor, the car stand that VehicleSelect spawns cars on, the garage's sound.
GameObject* BuildStand(Scene& s) {
    GameObject* camera = s.CreateObject("MainCamera");
    camera->tag = "MainCamera";
    camera->transform.position = {0.f, 1.9f, -6.2f};
    camera->transform.rotation = EulerDegrees(12.f, 0.f, 0.f);
    camera->AddComponent<Camera>()->fieldOfView = 45.f;
    s.CreateObject("MenuCamera")->AddComponent<MenuCamera>();

    GameObject* floor = s.CreateObject("GarageFloor");
    floor->transform.scale = {14.f, 0.1f, 14.f};
    floor->transform.position = {0.f, -0.05f, 0.f};
    // The shown car is a full physics car: the floor holds it up.
    floor->AddComponent<BoxCollider>();
    BuildGarageRoom(s, *floor);

    GameObject* stand = s.CreateObject("CarStand");
    stand->transform.rotation = EulerDegrees(0.f, 145.f, 0.f);

    GameObject* audio = s.CreateObject("GarageAudio");
    audio->AddComponent<GarageAudio>();
    auto* ambient = audio->AddComponent<SoundSource>();
    ambient->clip = "ambient";
    ambient->loop = true;
    return stand;
}

// Home screen: wallets and menus along the top, arrows at the sides, lock, price and buy
// button around the car, ratings on the left, the ways out along the bottom.
void BuildHome(Scene& s, Garage& g) {
    VehicleSelect* select = g.select;
    g.home = &ui::MakePanel(s, "HomePanel", At(Anchor::Center, 0, 0, 1280, 720), {0, 0, 0, 0})
                  ->gameObject();
    GameObject* home = g.home;
    ui::MakeImage(s, "TopBar", At(Anchor::Top, 0, 40, 1280, 80), kBarColour, home);
    g.money->moneyText =
        MakeWalletBadge(s, "MoneyBadge", "MONEY", At(Anchor::TopLeft, 140, 40, 240, 56), home);
    g.cups->totalCupsText =
        MakeWalletBadge(s, "CupsBadge", "CUPS", At(Anchor::TopLeft, 390, 40, 220, 56), home);

    Button* shop =
        ui::MakeButton(s, "ShopButton", "Shop", At(Anchor::TopRight, -80, 40, 130, 56), home);
    Button* modes = ui::MakeButton(s, "ModeSelectButton", "Modes",
                                   At(Anchor::TopRight, -220, 40, 130, 56), home);
    OnPress(shop, [select] { select->buyFromShop(); });
    GarageManager* manager = g.manager;
    OnPress(modes, [manager] { manager->ModeSelectOpen(); });

    Button* prev = ui::MakeButton(s, "PrevArrow", "<", At(Anchor::Left, 70, -20, 90, 130), home);
    Button* next = ui::MakeButton(s, "NextArrow", ">", At(Anchor::Right, -70, -20, 90, 130), home);
    prev->fontSize = next->fontSize = 56;
    OnPress(prev, [select] { select->PrevCar(); });
    OnPress(next, [select] { select->NextCar(); });
    prev->shortcut = "left";
    next->shortcut = "right";

    GameObject* lock = &ui::MakeImage(s, "LockSign", At(Anchor::Center, 0, -190, 170, 50),
                                      {0.55f, 0.10f, 0.10f, 0.90f}, home)
                            ->gameObject();
    ui::MakeText(s, "LockSignText", "LOCKED", At(Anchor::Center, 0, -190, 170, 50), lock, 28);
    Text* price = ui::MakeText(s, "PriceText", "", At(Anchor::Bottom, 0, -205, 320, 48), home, 34);
    price->color = kAccentColour;
    Button* buy = ui::MakeButton(s, "BuyButton", "Buy", At(Anchor::Bottom, 0, -150, 240, 60), home);
    buy->color = kGreen;
    OnPress(buy, [select] { select->BuyCar(); });

    auto* ratings = s.CreateObject("CarSettings", home)->AddComponent<CarSettings>();
    ui::MakeImage(s, "RatingsBack", At(Anchor::TopLeft, 210, 520, 400, 160), kBarColour, home);
    MakeRatingRow(s, "Power", "Power", 30, 470, ratings->PowerBars, home);
    MakeRatingRow(s, "Accel", "Acceleration", 30, 520, ratings->AccelBars, home);
    MakeRatingRow(s, "Control", "Handling", 30, 570, ratings->ControlBars, home);
    for (const CarInfo& car : AllCars()) {
        ratings->Power.push_back(car.power);
        ratings->Accel.push_back(car.acceleration);
        ratings->Control.push_back(car.handling);
    }

    Button* levels = ui::MakeButton(s, "LevelsButton", "Levels",
                                    At(Anchor::BottomRight, -560, -50, 170, 64), home);
    Button* city =
        ui::MakeButton(s, "CityButton", "City", At(Anchor::BottomRight, -375, -50, 170, 64), home);
    Button* drive = ui::MakeButton(s, "DriveButton", "Drive",
                                   At(Anchor::BottomRight, -140, -50, 240, 72), home);
    drive->color = kGreen;
    drive->fontSize = 34;
    OnPress(levels, [select] { select->LoadLevelsScene(); });
    OnPress(city, [select] { select->LoadCityScene(); });
    OnPress(drive, [select] { select->SelectCar(); });

    select->HomePanel = home;
    g.manager->HomePanel = home;
    select->Lock = lock;
    select->Shop = &shop->gameObject();
    select->Buy = &buy->gameObject();
    select->vehiclePriceText = price;
    select->NextArrow = &next->gameObject();
    select->PrevArrow = &prev->gameObject();
}

// A side window of the customisation screens with a back button at its foot.
GameObject* SideWindow(Scene& s, const std::string& name, const std::string& title,
                       const std::string& backName, std::function<void()> back) {
    GameObject* w = MakeWindow(s, name, title, At(Anchor::Right, -230, 0, 420, 520));
    OnPress(ui::MakeButton(s, backName, "Back", At(Anchor::Right, -230, 200, 300, 60), w),
            std::move(back));
    return w;
}

Button* SideButton(Scene& s, const std::string& name, const std::string& label, float y,
                   GameObject* window) {
    return ui::MakeButton(s, name, label, At(Anchor::Right, -230, y, 300, 60), window);
}

// Customisation and tuning screens, switched by GarageManager.
void BuildCustomization(Scene& s, Garage& g) {
    GarageManager* m = g.manager;
    VehicleSelect* select = g.select;

    m->CustomizationPanel = SideWindow(s, "CustomizationPanel", "CUSTOMIZE", "CustomizationBack",
                                       [m] { m->CustomizationPanelClose(); });
    OnPress(SideButton(s, "TuningButton", "Paint", -110, m->CustomizationPanel),
            [m] { m->MainTuningPanelOpen(); });
    OnPress(SideButton(s, "RimsButton", "Rims", -30, m->CustomizationPanel),
            [m] { m->RingsPanelOpen(); });
    // Covers the options while the shown car is not owned.
    GameObject* locked =
        &ui::MakePanel(s, "CustomizeLocked", At(Anchor::Right, -230, -70, 400, 190), kWindowColour,
                       m->CustomizationPanel)
             ->gameObject();
    ui::MakeText(s, "CustomizeLockedText", "Buy this car to customize it",
                 At(Anchor::Right, -230, -70, 380, 60), locked, 24);

    m->MainTuningPanel = SideWindow(s, "MainTuningPanel", "PAINT", "MainTuningClose",
                                    [m] { m->MainTuningPanelClose(); });
    OnPress(SideButton(s, "VinylButton", "Vinyls", -110, m->MainTuningPanel),
            [m] { m->TuningVynilPanelOpen(); });
    OnPress(SideButton(s, "FullBodyButton", "Full body", -30, m->MainTuningPanel),
            [m] { m->TuningPaintFullbodyOpen(); });

    m->TuningVynilPanel = SideWindow(s, "TuningVynilPanel", "VINYLS", "TuningVynilClose",
                                     [m] { m->TuningVynilPanelClose(); });
    m->TuningPaintFullbody =
        SideWindow(s, "TuningPaintFullbody", "FULL BODY", "TuningPaintFullbodyClose",
                   [m] { m->TuningPaintFullbodyClose(); });
    TuningController* tuning = g.tuning;
    OnPress(SideButton(s, "ColorFullbodyButton", "Colour", -110, m->TuningPaintFullbody),
            [tuning] { tuning->ColorFullbodyOpen(); });
    tuning->ColorFullbody =
        MakeWindow(s, "ColorFullbody", "BODY COLOUR", At(Anchor::Right, -230, 40, 380, 260),
                   m->TuningPaintFullbody);
    MakeHideButton(s, "ColorFullbodyClose", "Done", tuning->ColorFullbody,
                   At(Anchor::Right, -230, 130, 200, 56), tuning->ColorFullbody);

    m->RingsPanel =
        SideWindow(s, "RingsPanel", "RIMS", "RingsPanelClose", [m] { m->RingsPanelClose(); });

    // The customisation screen opens for every car; its lock notice lifts only for owned ones.
    Button* customize = ui::MakeButton(s, "CustomizeButton", "Customize",
                                       At(Anchor::BottomLeft, 110, -50, 190, 64), g.home);
    OnPress(customize, [m] { m->CustomizationPanelOpen(); });
    OnPress(customize, [locked] { locked->SetActive(true); });
    OnPress(customize, [select, locked] { select->GoToCustomize(locked); });
}

// The mode choice and the parking entry, the menu hub with its settings and statistics, the
// nickname window.
void BuildMenus(Scene& s, Garage& g) {
    GarageManager* m = g.manager;
    VehicleSelect* select = g.select;

    // The mode panel's play buttons leave through the chooser, so only an owned car drives.
    m->GameModeSelector = &BuildModeSelectPanel(s, g.money, g.cups, nullptr)->gameObject();
    m->GameModeSelector->SetActive(false);
    Rewire(s, "ModeParkingPlay", [m] { m->ParkingSelectOpen(); });
    Rewire(s, "ModeCityPlay", [select] { select->LoadCityScene(); });
    if (GameObject* entry = s.Find("ModeStuntsEntry")) {
        auto* stunts = entry->GetComponent<ModePlayEntry>();
        Rewire(s, "ModeStuntsPlay", [select, stunts] {
            if (stunts && select->IsOwned(select->ID)) stunts->Play();
        });
    }

    m->ParkingLevelSelect =
        MakeWindow(s, "ParkingLevelSelect", "PARKING", At(Anchor::Center, 0, 0, 640, 380));
    ui::MakeText(s, "ParkingLevelSelectText", "Park in the bay before the time runs out.",
                 At(Anchor::Center, 0, -60, 580, 50), m->ParkingLevelSelect, 24);
    OnPress(ui::MakeButton(s, "ParkingLevelsButton", "Choose level",
                           At(Anchor::Center, 0, 30, 300, 70), m->ParkingLevelSelect),
            [select] { select->LoadLevelsScene(); });
    OnPress(ui::MakeButton(s, "ParkingSelectClose", "Close", At(Anchor::Center, 0, 130, 220, 60),
                           m->ParkingLevelSelect),
            [m] { m->ParkingSelectClose(); });

    MenuHubPanels given;
    given.GameModeSelect = m->GameModeSelector;
    given.ParkingSelect = m->ParkingLevelSelect;
    MenuHub* hub = BuildMenuHub(s, given).hub;
    OnPress(ui::MakeButton(s, "SettingsButton", "Settings", At(Anchor::TopRight, -360, 40, 130, 56),
                           g.home),
            [hub] { hub->OpenSettings(); });
    OnPress(
        ui::MakeButton(s, "PlayButton", "Play", At(Anchor::BottomLeft, 310, -50, 170, 64), g.home),
        [hub] { hub->Drive(); });

    GameObject* stats = BuildStatisticsPanel(s).panel;
    OnPress(ui::MakeButton(s, "StatisticsButton", "Stats", At(Anchor::TopRight, -500, 40, 130, 56),
                           g.home),
            [stats] { stats->SetActive(true); });

    // The nickname window asks once; after it was closed the garage shows only the label.
    NicknameWindowUi nick = BuildNicknameWindow(s, At(Anchor::TopLeft, 607, 40, 190, 56), g.home);
    nick.window->SetActive(s.engine().store.ReadInt(keys::kNicknameWindow) != keys::kAnswered);
}

// Money windows (the offer to earn money, the not-enough-money panel of a purchase) and the
// loading overlay, built last so they cover everything else.
void BuildWindows(Scene& s, Garage& g) {
    GarageManager* m = g.manager;
    m->EarnWindow = MakeWindow(s, "EarnWindow", "EARN MONEY", At(Anchor::Center, 0, 0, 600, 340));
    ui::MakeText(s, "EarnWindowText", "Finish levels and collect cash in the city.",
                 At(Anchor::Center, 0, -30, 560, 50), m->EarnWindow, 24);
    OnPress(ui::MakeButton(s, "EarnWindowClose", "Close", At(Anchor::Center, 0, 100, 220, 60),
                           m->EarnWindow),
            [m] { m->CloseEarn(); });
    g.money->offerWindow = m->EarnWindow;

    GameObject* noCoins =
        MakeWindow(s, "NoCoins", "NOT ENOUGH MONEY", At(Anchor::Center, 0, 0, 600, 340));
    ui::MakeText(s, "NoCoinsLabel", "You are short by", At(Anchor::Center, -70, -30, 260, 50),
                 noCoins, 26);
    Text* missing =
        ui::MakeText(s, "NoCoinsAmount", "", At(Anchor::Center, 120, -30, 160, 50), noCoins, 30);
    missing->color = kAccentColour;
    missing->align = TextAlign::Left;
    MoneyCounter* money = g.money;
    OnPress(ui::MakeButton(s, "NoCoinsEarn", "Earn money", At(Anchor::Center, -120, 100, 220, 60),
                           noCoins),
            [money] { money->ShowOffer(); });
    MakeHideButton(s, "NoCoinsClose", "Close", noCoins, At(Anchor::Center, 120, 100, 220, 60),
                   noCoins);

    GameObject* loading = &ui::MakePanel(s, "Loading", At(Anchor::Center, 0, 0, 1280, 720),
                                         {0.02f, 0.03f, 0.05f, 0.97f})
                               ->gameObject();
    ui::MakeText(s, "LoadingText", "Loading...", At(Anchor::Center, 0, 0, 400, 60), loading, 40);
    loading->SetActive(false);

    g.select->NoCoins = noCoins;
    g.select->vehicleAdsPriceText = missing;
    g.select->Loading = loading;
}

}  // namespace

void BuildGarageScene(Scene& s) {
    Garage g;
    GameObject* stand = BuildStand(s);
    g.select = stand->AddComponent<VehicleSelect>();
    g.select->point = stand;
    for (const CarInfo& car : AllCars()) g.select->Values.push_back(car.price);

    GameObject* wallets = s.CreateObject("GarageWallets");
    g.money = wallets->AddComponent<MoneyCounter>();
    wallets->AddComponent<SoundSource>();
    auto* reward = wallets->AddComponent<CashRewardController>();
    reward->tMoney = g.money;
    GameObject* cupsObject = s.CreateObject("GarageCups");
    g.cups = cupsObject->AddComponent<T_Cups>();
    cupsObject->AddComponent<SoundSource>();

    g.manager = s.CreateObject("GarageManager")->AddComponent<GarageManager>();
    g.manager->_audioSources.push_back(wallets->GetComponent<SoundSource>());
    g.tuning = s.CreateObject("TuningController")->AddComponent<TuningController>();

    BuildHome(s, g);
    BuildCustomization(s, g);
    BuildMenus(s, g);
    BuildWindows(s, g);
    // The garage is where a player waits long enough for the reachability answer.
    BuildNoConnectionWindow(s);
    reward->EarnWindow = g.manager->EarnWindow;
}

}  // namespace bd
