/*
 * Sets up how play ends or pays out in three kinds of scene: parking levels, the city with its
 * parking and parkour courses, and free drive. Parking is passed on to AddParkingJudges with the
 * tables and keys of that scene. Parkour courses get a finish piece and a start line that share
 * one clock and one result panel, while free drive gets trigger pads that open a menu or pay
 * money. The scene's groups must already exist, since courses and levels are found by name.
 */
#include "scenes/results/ResultSites.h"

#include <memory>

#include "content/CourseMarks.h"
#include "content/LevelLayouts.h"
#include "content/LevelRewards.h"
#include "platform/Engine.h"
#include "platform/carkit/DrivingStop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiBuild.h"
#include "play/levels/CollisionItemFinish.h"
#include "play/levels/CollisionItemMissionA.h"
#include "play/levels/CourseStartLine.h"
#include "play/levels/FinishCollision.h"
#include "play/levels/FinishTimeReadout.h"
#include "play/levels/HideAfterSeconds.h"
#include "play/levels/ParkingRules.h"
#include "play/levels/Timer.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"
#include "scenes/results/ParkingSites.h"
#include "scenes/results/ResultUi.h"

namespace bd {
namespace {

constexpr float kOfferSeconds = 5.f;     // the level-start offer closes by itself
constexpr float kMessageSeconds = 2.2f;  // a pay-out message stays this long

// A flat marker with a trigger above it, standing on the ground at `pose`.
GameObject* TriggerPad(Scene& s, const std::string& name, GameObject* parent, const Pose& pose,
                       glm::vec2 size, glm::vec4 colour) {
    GameObject* o = s.CreateObject(name, parent);
    PlaceAt(*o, pose);
    auto* trigger = o->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    // The box is 2 high and its centre is raised by 1, so the trigger spans heights 0 to 2 above
    // the pad's origin instead of sinking half into the ground.
    trigger->size = {size.x, 2.f, size.y};
    trigger->center = {0.f, 1.f, 0.f};
    auto mesh = std::make_shared<const MeshData>(MakeBox({size.x, 0.03f, size.y}));
    auto* look = o->AddComponent<MeshRenderer>(mesh, MakeMaterial(name, colour, 0.f, 0.2f));
    look->castShadows = false;
    return o;
}

// A short message in the centre band that hides itself again.
GameObject* Message(Scene& s, const std::string& name, const std::string& text) {
    GameObject* m = &ui::MakePanel(s, name, ui::At(Anchor::Center, 0, -150, 320, 70),
                                   {0.08f, 0.30f, 0.12f, 0.92f})
                         ->gameObject();
    ui::MakeText(s, name + "Text", text, ui::At(Anchor::Center, 0, -150, 300, 50), m, 32);
    m->AddComponent<HideAfterSeconds>()->seconds = kMessageSeconds;
    // Hidden last, once its text and timer are in place; whoever holds the returned object shows
    // it when there is something to report.
    m->SetActive(false);
    return m;
}

void AddParkourCourses(Scene& s, Text* clock) {
    // Two text lines are requested: `lines[0]` shows the finish time and `lines[1]` the best. The
    // target is left blank, unlike that of the parking levels.
    ResultPanel done =
        BuildResultPanel(s, "ParkourSuccessPanel", "Course complete!", 2, true, {"", "", 0});
    done.panel->AddComponent<StopDrivingOnShow>()->drivingControlsName = "DrivingControls";
    // The timer sits on the clock's own object, which starts hidden. Each start line is given that
    // object, and the finish and the read-out are given the timer, so all courses work with one
    // clock.
    auto* timer = clock->gameObject().AddComponent<Timer>();
    timer->timerLabel = clock;
    clock->gameObject().SetActive(false);
    auto* readout = done.panel->AddComponent<FinishTimeReadout>();
    readout->timer = timer;
    readout->timeText = done.lines[0];
    readout->bestText = done.lines[1];
    // The read-out and each finish below must use the same level, minutes and seconds keys, or the
    // panel would look for the best time under other keys than the finish uses.
    readout->levelKey = keys::kParkourEasyLevelID;
    readout->bestMinutesKey = keys::kParkourMinutes;
    readout->bestSecondsKey = keys::kParkourSeconds;

    const auto ends = ParkourEnds();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::string n = std::to_string(i);
        GameObject* course = s.Find("ParkourGroup" + n);
        // Courses are matched to `ends` by index, and the first missing group stops the loop,
        // leaving later entries unused.
        if (!course) break;
        const PiecePlacement finishPiece[] = {ends[i].finish};
        PlacePieces(s, course, "K" + n + "_", finishPiece);
        // The name is the prefix given to PlacePieces plus "Finish1", so course 0 is looked up as
        // "K0_Finish1". The result is used without a check, so prefix and lookup have to change
        // together.
        auto* finish = s.Find("K" + n + "_Finish1")->AddComponent<CollisionItemFinish>();
        finish->SuccessPanel = done.panel;
        finish->CanCollid = true;  // armed by the start line
        finish->levelKey = keys::kParkourEasyLevelID;
        finish->progressKey.clear();  // the parkour list opens with the parking levels
        finish->starKey = keys::kParkourStar;
        finish->timer = timer;
        finish->bestMinutesKey = keys::kParkourMinutes;
        finish->bestSecondsKey = keys::kParkourSeconds;
        // The start line belongs to the course's group, like the finish piece. Its pad is 8 wide
        // and 2 deep.
        auto* line = TriggerPad(s, "K" + n + "_StartLine", course, ends[i].startLine, {8.f, 2.f},
                                {0.95f, 0.95f, 0.95f, 1.f})
                         ->AddComponent<CourseStartLine>();
        line->clock = &clock->gameObject();
        line->finish = finish;
    }
}

}  // namespace

void AddParkingResults(Scene& s) {
    ObjectiveHud hud = BuildObjectiveHud(s, true, "TimeLimitText", "Time left", true);
    AddParkingJudges(
        s, "ParkingGroup", "P", ParkingLevelJudging(), ParkingLevelRules(),
        {std::string(keys::kLevelID), std::string(keys::kLevelNum), kParkingLevelCount, "Garage"},
        hud);
    // The offer is optional: a scene without "Offer2000" simply gets no closing timer.
    if (GameObject* offer = s.Find("Offer2000"))
        offer->AddComponent<HideAfterSeconds>()->seconds = kOfferSeconds;
}

void AddCityResults(Scene& s) {
    // The parking judges and the parkour courses share this one clock text. It has to be built
    // first, and AddParkourCourses then adds its timer to the clock's object and hides it.
    ObjectiveHud hud = BuildObjectiveHud(s, true, "ParkourClock", "Parkour", true);
    AddParkingJudges(s, "CityParkingGroup", "C", CityParkingJudging(), CityParkingLevelRules(),
                     {std::string(keys::kLevelIDCITY), std::string(keys::kCityLevelNum),
                      kCityParkingLevelCount - 1, "Garage"},
                     hud);
    AddParkourCourses(s, hud.clock);
}

void AddFreeDriveMarks(Scene& s) {
    // Fetched once and handed to each cash point, so they all pay into the same wallet.
    MoneyCounter* wallet = SceneWallet(s);

    GameObject* options =
        &ui::MakePanel(s, "MissionOptions", ui::At(Anchor::Center, 0, 40, 440, 300),
                       {0.07f, 0.10f, 0.17f, 0.96f})
             ->gameObject();
    ui::MakeText(s, "MissionTitle", "Mission point", ui::At(Anchor::Center, 0, -70, 400, 44),
                 options, 34);
    struct Choice {
        const char* name;
        const char* label;
        float y;
        const char* scene;
    };
    // The buttons are 60 high and their positions 80 apart (10 and 90), which leaves a gap of 20.
    // A further choice would need its own `y` and room in the panel.
    for (Choice c : {Choice{"MissionParking", "Parking levels", 10, "Levels"},
                     Choice{"MissionGarage", "Garage", 90, "Garage"}}) {
        // The scene name is copied into the listener because `c` ends with its loop pass, long
        // before a click; `s` is held by reference and must still exist then.
        ui::MakeButton(s, c.name, c.label, ui::At(Anchor::Center, 0, c.y, 300, 60), options)
            ->AddListener([&s, scene = std::string(c.scene)] { s.engine().LoadScene(scene); });
    }
    // Hidden only after the title and buttons are added; the mission pad below holds the panel as
    // its OptionsPanel.
    options->SetActive(false);
    TriggerPad(s, "MissionPoint", nullptr, FreeDriveMissionPoint(), {6.f, 6.f},
               {0.20f, 0.55f, 0.95f, 1.f})
        ->AddComponent<CollisionItemMissionA>()
        ->OptionsPanel = options;

    // One message serves all the cash points. Its text is fixed here and isn't derived from what
    // FinishCollision pays, so the two have to be kept in step by hand.
    GameObject* paid = Message(s, "CashPointWindow", "+100 $");
    const auto points = FreeDriveCashPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Names count from 1 while the points count from 0, so `points[0]` becomes "CashPoint1".
        auto* cash = TriggerPad(s, "CashPoint" + std::to_string(i + 1), nullptr, points[i],
                                {3.f, 3.f}, {0.95f, 0.80f, 0.15f, 1.f})
                         ->AddComponent<FinishCollision>();
        cash->MoneyCounter = wallet;
        cash->CashPointWindow = paid;
    }
}

}  // namespace bd
