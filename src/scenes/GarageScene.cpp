#include <string>

#include "content/CarCatalog.h"
#include "content/GarageScreens.h"
#include "content/MenuLook.h"
#include "flow/modes/ModePlayEntry.h"
#include "flow/modes/ModeSelectController.h"
#include "flow/startup/MenuHub.h"
#include "garage/CarSettings.h"
#include "garage/CustomizeLock.h"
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
#include "platform/Format.h"
#include "platform/ui/NoticeWindow.h"
#include "platform/ui/ScreenTable.h"
#include "progress/CashRewardController.h"
#include "progress/MoneyCounter.h"
#include "progress/T_Cups.h"
#include "scenes/FirstStartUi.h"
#include "scenes/GarageParts.h"
#include "scenes/GarageUi.h"
#include "scenes/QuitUi.h"
#include "scenes/MenuUi.h"
#include "scenes/ModeSelectUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneVisuals.h"
#include "scenes/SettingsUi.h"
#include "scenes/driving/GarageCamera.h"
#include "scenes/garage/CustomizePanels.h"
#include "scenes/garage/RewardPanels.h"
#include "settings/MeshShadowEditor.h"

namespace bd {
namespace {

// Walls, the turntable under the shown car, lamps and the light; the floor is drawn as a
// unit box scaled by its object.
void BuildGarageRoom(Scene& s, GameObject& floor) {
    auto unitBox = std::make_shared<const MeshData>(MakeBox({1.f, 1.f, 1.f}));
    floor.AddComponent<MeshRenderer>(
        unitBox, MakeMaterial("GarageFloor", {0.20f, 0.21f, 0.23f, 1.f}, 0.f, 0.75f));
    auto wallPaint = MakeMaterial("GarageWall", {0.16f, 0.19f, 0.26f, 1.f}, 0.f, 0.2f);
    // The walls stand round the edge of the light: their shadows would only fall outside.
    GameObject* walls = s.CreateObject("GarageWalls");
    auto* wallShadows = walls->AddComponent<MeshShadowEditor>();
    wallShadows->editCastingShadows = true;
    struct Wall {
        const char* name;
        glm::vec3 position, size;
    };
    for (const Wall& w : {Wall{"GarageWallBack", {0.f, 2.5f, 7.f}, {14.f, 5.f, 0.2f}},
                          Wall{"GarageWallLeft", {-7.f, 2.5f, 0.f}, {0.2f, 5.f, 14.f}},
                          Wall{"GarageWallRight", {7.f, 2.5f, 0.f}, {0.2f, 5.f, 14.f}},
                          // Behind the camera: the turning camera sees all four sides.
                          Wall{"GarageWallFront", {0.f, 2.5f, -7.f}, {14.f, 5.f, 0.2f}}}) {
        GameObject* o = s.CreateObject(w.name, walls);
        o->transform.position = w.position;
        o->transform.scale = w.size;
        o->AddComponent<MeshRenderer>(unitBox, wallPaint);
    }
    auto lampGlow = MakeMaterial("GarageLamp", {1.f, 0.98f, 0.92f, 1.f});
    lampGlow->emission = {1.f, 0.97f, 0.9f};
    // Lamps give light: they neither cast shadows nor lie in any.
    GameObject* lamps = s.CreateObject("GarageLamps");
    auto* lampShadows = lamps->AddComponent<MeshShadowEditor>();
    lampShadows->editCastingShadows = true;
    lampShadows->editReceivingShadows = true;
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = s.CreateObject("GarageLamp" + std::to_string(i + 1), lamps);
        lamp->transform.position = {-3.f + 3.f * static_cast<float>(i), 4.6f, 6.85f};
        lamp->transform.scale = {1.8f, 0.12f, 0.05f};
        lamp->AddComponent<MeshRenderer>(unitBox, lampGlow);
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
    AddGarageCamera(s, *camera);
    s.CreateObject("MenuCamera")->AddComponent<MenuCamera>();

    GameObject* floor = s.CreateObject("GarageFloor");
    floor->transform.scale = {14.f, 0.1f, 14.f};
    floor->transform.position = {0.f, -0.05f, 0.f};
    // The shown car is a full physics car: the floor holds it up.
    floor->AddComponent<BoxCollider>();
    BuildGarageRoom(s, *floor);

    GameObject* stand = s.CreateObject("CarStand");
    stand->transform.rotation = EulerDegrees(0.f, 145.f, 0.f);

    // After the stand: the first-start step of VehicleSelect's start turns the ambient sound on
    // for a new player before the loader reads it.
    GameObject* audio = s.CreateObject("GarageAudio");
    audio->AddComponent<GarageAudio>();
    AddSceneAmbience(s, Ambience::Garage, audio);
    return stand;
}

void BuildHome(Scene& s, GarageParts& g) {
    const BuiltScreen home = BuildScreen(s, GarageHomeScreen(), kMenuLook);
    g.home = home.Object("HomePanel");
    g.money->moneyText = home.Get<Text>("MoneyBadgeAmount");
    g.cups->totalCupsText = home.Get<Text>("CupsBadgeAmount");

    auto* ratings = s.CreateObject("CarSettings", g.home)->AddComponent<CarSettings>();
    MakeRatingRow(s, "Power", "Power", 30, 485, ratings->PowerBars, g.home);
    MakeRatingRow(s, "Accel", "Acceleration", 30, 530, ratings->AccelBars, g.home);
    MakeRatingRow(s, "Control", "Handling", 30, 575, ratings->ControlBars, g.home);
    for (const CarInfo& car : AllCars()) {
        ratings->Power.push_back(car.power);
        ratings->Accel.push_back(car.acceleration);
        ratings->Control.push_back(car.handling);
    }

    VehicleSelect* select = g.select;
    select->HomePanel = g.home;
    g.manager->HomePanel = g.home;
    select->Lock = home.Object("LockSign");
    select->Shop = home.Object("ShopButton");
    select->Buy = home.Object("BuyButton");
    select->vehiclePriceText = home.Get<Text>("PriceText");
    select->CarNameText = home.Get<Text>("CarNameText");
    for (const CarInfo& car : AllCars()) select->CarNames.emplace_back(car.name);
    select->NextArrow = home.Object("NextArrow");
    select->ChosenMark = home.Object("ChosenMark");
    select->PrevArrow = home.Object("PrevArrow");
}

// Customisation and tuning screens, switched by GarageManager.
void BuildCustomization(Scene& s, GarageParts& g) {
    const BuiltScreen screen = BuildScreen(s, GarageCustomizeScreen(), kMenuLook);
    GarageManager* m = g.manager;
    m->CustomizationPanel = screen.Object("CustomizationPanel");
    m->MainTuningPanel = screen.Object("MainTuningPanel");
    m->TuningVynilPanel = screen.Object("TuningVynilPanel");
    m->TuningPaintFullbody = screen.Object("TuningPaintFullbody");
    m->RingsPanel = screen.Object("RingsPanel");
    g.tuning->ColorFullbody = screen.Object("ColorFullbody");
    auto* lock = m->CustomizationPanel->AddComponent<CustomizeLock>();
    lock->select = g.select;
    lock->notice = screen.Object("CustomizeLocked");
}

// The mode choice and the parking entry, the menu hub with its settings and statistics, the
// nickname window.
void BuildMenus(Scene& s, GarageParts& g) {
    GarageManager* m = g.manager;

    // The mode panel's play buttons leave with the shown car, so only an owned car drives.
    ModePlayActions play;
    play.parking = "GarageManager.ParkingSelectOpen";
    play.city = "VehicleSelect.LoadCityScene";
    m->GameModeSelector = &BuildModeSelectPanel(s, g.money, g.cups, nullptr, play)->gameObject();
    m->GameModeSelector->SetActive(false);
    if (GameObject* entry = s.Find("ModeStuntsEntry"))
        entry->GetComponent<ModePlayEntry>()->needsOwnedCar = true;

    m->ParkingLevelSelect =
        BuildScreen(s, GarageMenuScreen(), kMenuLook).Object("ParkingLevelSelect");
    MenuHubPanels given;
    given.GameModeSelect = m->GameModeSelector;
    given.ParkingSelect = m->ParkingLevelSelect;
    given.Settings = BuildSettingsPanel(s);
    BuildMenuHub(s, given);
    BuildStatisticsPanel(s);

    // The consent question, then the nickname window, until each has been answered; after
    // that the garage shows only the nickname's label.
    NicknameWindowUi nick =
        BuildNicknameWindow(s, ui::At(Anchor::TopLeft, 607, 40, 190, 56), g.home);
    BuildFirstStartWindows(s, nick.window);
}

void BuildWindows(Scene& s, GarageParts& g) {
    const BuiltScreen windows = BuildScreen(s, GarageMoneyWindows(), kMenuLook);
    g.manager->EarnWindow = windows.Object("EarnWindow");
    g.money->offerWindow = g.manager->EarnWindow;
    g.select->Loading = windows.Object("Loading");
    auto* notice = windows.Object("LockedNotice")->AddComponent<NoticeWindow>();
    notice->message = windows.Get<Text>("LockedNoticeText");
    g.select->LockedNotice = notice;
    const ModePrice& city = ModeSelectController::PriceOf(ModeSelectController::Mode::City);
    g.select->cityLockedReason = "The city is locked. Open it in Modes for " +
                                 FormatGrouped(city.cups) + " cups or " +
                                 FormatGrouped(city.money) + " $.";
    ScreenRows shortRows;
    AddGarageNotEnoughWindow(shortRows);
    const BuiltScreen shortOfMoney = BuildScreen(s, shortRows.Rows(), kMenuLook);
    g.select->NoCoins = shortOfMoney.Object("NoCoins");
    g.select->vehicleAdsPriceText = shortOfMoney.Get<Text>("NoCoinsAmount");
}

}  // namespace

void BuildGarageScene(Scene& s) {
    GarageParts g;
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
    // The features' garage panels, one line each: Build<Feature>Panel(s, g). A dialog (a window)
    // lies over what was shown before it and takes the input while it is the newest open one;
    // other widgets draw in the order they are made, so these lie over the home screen.
    BuildCustomizePanels(s, g);
    BuildQuestPanel(s, g);
    BuildSpinPanel(s, g);
    BuildDailyPanel(s, g);
    BuildWindows(s, g);
    BuildQuitWindow(s, g);
    // The garage is where a player waits long enough for the reachability answer; the notice
    // lies below the top bar, above the car's lock sign.
    BuildNoConnectionWindow(s, ui::At(Anchor::Top, 0, 113, 660, 52));
    reward->EarnWindow = g.manager->EarnWindow;
}

}  // namespace bd
