/*
 * Assembles the lap race from the course data: gates, timer, start pose, read-outs and result
 * windows. Each is handed to the LapRace component by pointer, and the buttons call back into that
 * component. The gates' order is the course order, and the list of checkpoints and the list of
 * markers both follow it.
 */
#include <string>

#include "content/CityPlaces.h"
#include "platform/Format.h"
#include "platform/Transform.h"
#include "platform/ui/UiBuild.h"
#include "play/checkpoints/CarCheckpointController.h"
#include "play/checkpoints/CheckpointBase.h"
#include "play/checkpoints/CheckpointList.h"
#include "play/checkpoints/LapRace.h"
#include "scenes/city/CityScene.h"
#include "scenes/city/CourseProps.h"

namespace bd {
namespace {

constexpr float kStartBack = 30.f;  // m before the start gate a race puts the car

// The y of 97 repeats the strip's own y, since positions here are measured from the screen anchor
// and not from the parent. A strip that moves must take its texts and button along.
Text* RowText(Scene& s, const std::string& name, float x, float w, GameObject* row,
              TextAlign align) {
    Text* t = ui::MakeText(s, name, "", ui::At(Anchor::Top, x, 97, w, 50), row, 28);
    t->align = align;
    return t;
}

// The race's strip under the objective read-out: lap, gate expected next, time left, quit.
void BuildRaceRow(Scene& s, LapRace& race) {
    GameObject* row =
        &ui::MakePanel(s, "LapRaceRow", ui::At(Anchor::Top, 0, 97, 480, 62), city::kHudColour)
             ->gameObject();
    race.LapText = RowText(s, "LapRaceLap", -160, 130, row, TextAlign::Left);
    race.GateText = RowText(s, "LapRaceGate", -10, 170, row, TextAlign::Center);
    race.TimeText = RowText(s, "LapRaceTime", 122, 100, row, TextAlign::Right);
    // The capture refers to the LapRace component itself, not to this function's parameter, so it
    // holds after the return for as long as the component lives.
    ui::MakeButton(s, "LapRaceQuitButton", "X", ui::At(Anchor::Top, 214, 97, 44, 44), row)
        ->AddListener([&race] { race.QuitRace(); });
    race.RaceRow = row;
}

// Built hidden. Both result windows share this place and size, so only one should show at a time.
GameObject* Window(Scene& s, const std::string& name, glm::vec4 colour, const std::string& title,
                   const std::string& line) {
    GameObject* o =
        &ui::MakePanel(s, name, ui::At(Anchor::Center, 0, 0, 480, 260), colour)->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -80, 440, 50), o, 36);
    ui::MakeText(s, name + "Text", line, ui::At(Anchor::Center, 0, -20, 440, 40), o, 24);
    o->SetActive(false);
    return o;
}

void BuildWindows(Scene& s, LapRace& race) {
    // The prize is written into the text once, here, so it must have its final value before this
    // runs; a later change would not reach the window.
    race.WinPanel = Window(s, "LapRaceWin", city::kGoodColour, "Win",
                           "Lap race won: +" + FormatGrouped(race.prize) + " $");
    ui::MakeButton(s, "LapRaceWinClose", "OK", ui::At(Anchor::Center, 0, 75, 190, 56),
                   race.WinPanel)
        ->AddListener([&race] { race.CloseWin(); });
    race.LosePanel = Window(s, "LapRaceLose", city::kBadColour, "You Lose", "Time is up.");
    ui::MakeButton(s, "LapRaceAddTime", "+30 s", ui::At(Anchor::Center, -110, 75, 190, 56),
                   race.LosePanel)
        ->AddListener([&race] { race.AddTime(); });
    // Ends the race through the same call as the strip's X button.
    ui::MakeButton(s, "LapRaceGiveUp", "Quit race", ui::At(Anchor::Center, 110, 75, 190, 56),
                   race.LosePanel)
        ->AddListener([&race] { race.QuitRace(); });
}

}  // namespace

// A timed lap race round the northern blocks: the gates CheckpointBase#0.. in course order, the
// course, its timer and what the player sees of the race.
void AddLapRace(Scene& s) {
    const LapCourse places = LapCoursePlaces();
    city::PropShapes shapes;
    GameObject* root = s.CreateObject("LapCourse");
    auto* course = root->AddComponent<CheckpointList>();
    auto* race = root->AddComponent<LapRace>();
    // For a course of 3 laps this stores 2.
    course->MaxLaps = places.laps - 1;  // won on the start gate after MaxLaps + 1 rounds

    auto posts = city::Paint("LapGatePost", {0.92f, 0.92f, 0.92f, 1.f});
    auto banner = city::Paint("LapGateBanner", {0.85f, 0.12f, 0.12f, 1.f}, 0.3f);
    auto next = city::Paint("LapGateNext", {0.2f, 1.f, 0.35f, 1.f}, 1.2f);
    for (std::size_t k = 0; k < places.gates.size(); ++k) {
        const Pose& g = places.gates[k];
        GameObject* gate = s.CreateObject("LapGate" + std::to_string(k), root);
        city::PlaceOnGround(*gate, g.x, g.z, g.yaw);
        GameObject* arch = city::BuildGateArch(s, *gate, shapes, posts, banner);
        auto* checkpoint = gate->AddComponent<CheckpointBase>();
        // One k serves as the checkpoint's index, its place in Checkpoints and its marker's place
        // in gateMarkers. Skipping or reordering an entry in one of them would light the marker of
        // the wrong gate.
        checkpoint->CheckpointIndex = static_cast<int>(k);
        course->Checkpoints.push_back(checkpoint);
        // The arch is the banner, a child of the same gate, so its local position can be reused:
        // 4.8 m plus 1 m puts the marker 5.8 m up.
        GameObject* marker =
            city::AddBox(s, gate, gate->name + "_Next", shapes, {city::kGateTrigger.x, 1.f, 0.3f},
                         arch->transform.position + glm::vec3(0, 1.f, 0), next);
        marker->SetActive(false);
        race->gateMarkers.push_back(marker);
    }

    // The timer has an object of its own so that it can be inactive while the course and the race
    // on the root stay active.
    GameObject* clock = s.CreateObject("LapTimer", root);
    auto* timer = clock->AddComponent<CarCheckpointController>();
    timer->AllotedTime = places.seconds;
    clock->SetActive(false);
    course->CarCheckpoint = timer;
    race->course = course;
    race->timer = timer;
    race->seconds = places.seconds;
    // The course needs at least one gate, as front() on an empty list is undefined.
    const Pose& first = places.gates.front();
    const glm::quat heading = EulerDegrees(0, first.yaw, 0);
    const glm::vec3 along = heading * glm::vec3(0, 0, 1), right = heading * glm::vec3(1, 0, 0);
    // With a yaw of 0, along is +z and right is +x, so the car starts 30 m short of the gate in z
    // and kLaneOffset to the right in x, facing the gate.
    race->startPosition =
        glm::vec3(first.x, 0.f, first.z) - along * kStartBack + right * kLaneOffset;
    race->startRotation = heading;

    BuildRaceRow(s, *race);
    BuildWindows(s, *race);
    // Here race is a local pointer, so it is captured by value; a reference to it would dangle
    // once this function returns.
    ui::MakeButton(s, "LapRaceButton", "Race", city::SceneButtonSlot(3))->AddListener([race] {
        race->StartRace();
    });
}

}  // namespace bd
