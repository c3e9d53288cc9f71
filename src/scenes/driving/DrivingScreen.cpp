/*
 * Builds the controls, cameras and speed read-out of a driving scene round one InputSystem. That
 * object is made first, with the horn and the camera switcher, because the listeners of the
 * buttons capture plain pointers to them. Controls that act while held come from two tables: a
 * press first claims the car for the on-screen controls and then acts, and the release calls the
 * matching end function. The order of the camera list ties the switcher to the orbit pad. The
 * steering chooser looks up the InputSystem once, as it is built, so it must come after the
 * driving screen to act on it.
 */
#include "scenes/driving/DrivingScreen.h"

#include <array>

#include "content/ControlPictures.h"
#include "platform/SoundSource.h"
#include "platform/Transform.h"
#include "platform/carkit/CameraSwitcher.h"
#include "platform/carkit/ControlSchemeChooser.h"
#include "platform/carkit/Horn.h"
#include "platform/carkit/MountedCamera.h"
#include "platform/carkit/SteeringWheel.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/UiBuild.h"
#include "play/cameras/CameraMove.h"
#include "play/input/InputSystem.h"
#include "play/input/SpeedReadout.h"
#include "progress/StoreKeys.h"
#include "scenes/SceneVisuals.h"
#include "scenes/driving/CarResetSite.h"
#include "scenes/driving/WeatherSite.h"
#include "scenes/driving/DragPad.h"

namespace bd {
namespace {

// Rectangles by their centre on the 1280x720 canvas. The zones: steering bottom left
// (x 0-420, y 430-720), pedals and horn bottom right (x 860-1280, y 420-720), speed bottom
// centre (x 440-840, y 620-720), camera button beside the pause button top right.
UiRect Box(float cx, float cy, float w, float h) { return ui::At(Anchor::TopLeft, cx, cy, w, h); }

constexpr glm::vec4 kGas{0.14f, 0.62f, 0.28f, 0.9f};
constexpr glm::vec4 kBrake{0.78f, 0.18f, 0.16f, 0.9f};
constexpr glm::vec4 kControl{0.16f, 0.20f, 0.28f, 0.85f};
// The orbit camera's place in the list AddCameras returns. AddDrivingScreen fetches the CameraMove
// from this place and the orbit pad compares the switcher's index with it, so all three must
// change together.
constexpr int kOrbitCamera = 2;
constexpr int kPictureSize = 192;

// The on-screen controls that act while held; taking hold of one takes the car over from the
// keyboard (InputSystem::UseOnScreenControls).
struct HeldControl {
    // The actions are plain function pointers, so the tables hold no state and the InputSystem is
    // passed in at each press.
    const char* name;
    const char* label;
    UiRect rect;
    glm::vec4 colour;
    void (*down)(InputSystem&);
    void (*up)(InputSystem&);
};

// Box is an ordinary function, so this table is filled while the program starts. The colours are
// constexpr and therefore already set by then.
const std::array<HeldControl, 3> kPedals = {{
    {"ThrottleButton", "GAS", Box(1195, 595, 130, 210), kGas,
     [](InputSystem& in) { in.Throttle(); }, [](InputSystem& in) { in.ThrottleRelease(); }},
    {"BrakeButton", "BRAKE", Box(1050, 640, 130, 120), kBrake,
     [](InputSystem& in) { in.Brake(true); }, [](InputSystem& in) { in.Brake(false); }},
    {"HandBrakeButton", "HAND BRAKE", Box(1050, 520, 130, 80), kControl,
     [](InputSystem& in) { in.Brake(true); }, [](InputSystem& in) { in.Brake(false); }},
}};

// Left must stay first and right second, because AddSteering picks the arrow's direction by the
// entry's place. The labels are empty as a picture goes over each button.
const std::array<HeldControl, 2> kArrows = {{
    {"SteerLeftButton", "", Box(100, 600, 150, 150), kControl,
     [](InputSystem& in) { in.Steer(false); }, [](InputSystem& in) { in.SteerRelease(); }},
    {"SteerRightButton", "", Box(290, 600, 150, 150), kControl,
     [](InputSystem& in) { in.Steer(true); }, [](InputSystem& in) { in.SteerRelease(); }},
}};

Button* AddHeldControl(Scene& s, const HeldControl& c, GameObject* parent, InputSystem* input) {
    Button* b = ui::MakeButton(s, c.name, c.label, c.rect, parent);
    b->color = c.colour;
    b->fontSize = 22;
    // The claim comes before the action, so the action already runs with the on-screen controls in
    // charge. The function pointer is copied, which leaves the listener independent of the
    // reference `c`.
    b->onDown.AddListener([input, down = c.down] {
        input->UseOnScreenControls();
        down(*input);
    });
    // A release only ends the action and makes no new claim.
    b->onUp.AddListener([input, up = c.up] { up(*input); });
    return b;
}

// A picture over a button, the button's size less a margin; it takes no pointer, so presses
// reach the button under it.
Image* AddPicture(Scene& s, const std::string& name, const Button& on, float margin,
                  std::shared_ptr<TextureImage> picture) {
    UiRect r = on.rect;
    // The margin counts on both sides: a 150 wide arrow button with a margin of 35 gets a picture
    // 80 wide.
    r.w -= margin * 2.f;
    r.h -= margin * 2.f;
    Image* image = ui::MakeImage(s, name, r, glm::vec4(1.f), &on.gameObject());
    image->texture = std::move(picture);
    return image;
}

// Camera 0 follows behind the car (the scene's "MainCamera"), 1 sits on the bonnet, 2 circles
// the car from above and turns while the orbit pad is held.
std::vector<GameObject*> AddCameras(Scene& s) {
    GameObject* chase = s.Find("MainCamera");
    // A scene that has already placed its own "MainCamera" keeps it; otherwise the following
    // camera is made here, so the list below has no null entry.
    if (!chase) chase = &AddFollowingCamera(s)->gameObject();

    GameObject* bonnet = s.CreateObject("BonnetCamera");
    auto* bonnetView = bonnet->AddComponent<Camera>();
    // The near plane is very close because this camera rides right at the bodywork, which a
    // farther plane could cut open.
    bonnetView->nearClip = 0.05f;
    bonnetView->farClip = 900.f;
    bonnetView->fieldOfView = 65.f;
    bonnet->AddComponent<MountedCamera>();

    GameObject* orbit = s.CreateObject("Camera-4-Orbit");
    orbit->transform.rotation = EulerDegrees(32.f, 0.f, 0.f);
    auto* orbitView = orbit->AddComponent<Camera>();
    orbitView->farClip = 900.f;
    auto* move = orbit->AddComponent<CameraMove>();
    // The starting distance must lie between the two limits, here 10 between 5 and 18.
    move->distance = 10.f;
    move->minDistance = 5.f;
    move->maxDistance = 18.f;
    move->yOffset = 1.f;
    move->pinchSpeed = 0.5f;
    // Half a degree a pixel across, a quarter up and down: a drag over the pad turns it once.
    move->xSpeed = 25.f;
    move->ySpeed = 12.f;
    move->followAlways = true;

    // Only the first draws until the switcher starts.
    bonnetView->SetEnabled(false);
    orbitView->SetEnabled(false);
    // The order is the camera number. An entry put before the orbit camera would make kOrbitCamera
    // point at a camera without a CameraMove.
    return {chase, bonnet, orbit};
}

void AddSteering(Scene& s, GameObject* controls, InputSystem* input) {
    GameObject* wheelPanel = s.CreateObject("SteeringWheelPanel", controls);
    Image* wheelImage =
        ui::MakeImage(s, "SteeringWheel", Box(200, 585, 250, 250), glm::vec4(1.f), wheelPanel);
    wheelImage->texture = SteeringWheelPicture(kPictureSize);
    // The image alone takes no presses, so a pointer area with the same rectangle makes the wheel
    // something to grab.
    wheelImage->gameObject().AddComponent<PointerArea>()->rect = wheelImage->rect;
    auto* wheel = wheelImage->gameObject().AddComponent<SteeringWheel>();
    // Grabbing the wheel claims the car just as pressing a held control does.
    wheel->onGrab.AddListener([input] { input->UseOnScreenControls(); });
    input->onScreenWheel = wheel;
    // The input gets the wheel's parent panel as well as the wheel, and the arrows' panel below,
    // so each steering control can be switched as a whole.
    input->sWheel = wheelPanel;

    GameObject* arrowPanel = s.CreateObject("ArrowKeysPanel", controls);
    for (const HeldControl& c : kArrows) {
        Button* b = AddHeldControl(s, c, arrowPanel, input);
        // This compares addresses, so the loop must go over the entries by reference; with a copy,
        // no entry would ever count as the right arrow.
        bool right = &c == &kArrows[1];
        AddPicture(s, std::string(c.name) + "Arrow", *b, 35.f, ArrowPicture(96, right));
    }
    input->arrowKeys = arrowPanel;
    // Only the wheel shows at first. The arrows are complete by now and need no more than to be
    // switched on.
    arrowPanel->SetActive(false);
}

void AddPedals(Scene& s, GameObject* controls, InputSystem* input, Horn* horn) {
    for (const HeldControl& c : kPedals) AddHeldControl(s, c, controls, input);

    Button* reverse = ui::MakeButton(s, "ReverseButton", "R", Box(925, 650, 100, 100), controls);
    reverse->color = kControl;
    reverse->fontSize = 34;
    // Reverse is a toggle on a click, unlike the pedals, which act for as long as they are held.
    reverse->AddListener([input] { input->ToggleReversing(); });
    // The lamp in the corner of the reverse button: lit while the reverse gear is in.
    Image* lamp = ui::MakeImage(s, "ReverseImage", Box(955, 620, 26, 26), glm::vec4(1.f),
                                &reverse->gameObject());
    input->reverseOffSprite.texture = LampPicture(48, {0.35f, 0.36f, 0.40f, 1.f});
    input->reverseOnSprite.texture = LampPicture(48, {1.f, 0.55f, 0.1f, 1.f});
    // The lamp shows the unlit picture from the start, so it is not a plain white square before
    // the input first changes it.
    lamp->ShowSprite(input->reverseOffSprite);
    input->reverseImage = lamp;

    Button* hornButton = ui::MakeButton(s, "HornButton", "HORN", Box(925, 530, 100, 80), controls);
    hornButton->color = kControl;
    hornButton->fontSize = 20;
    // The horn acts on the Horn component and not through AddHeldControl, so sounding it does not
    // claim the car from the keyboard.
    hornButton->onDown.AddListener([horn] { horn->HornOn(); });
    hornButton->onUp.AddListener([horn] { horn->HornOff(); });
}

// Holding the pad (the free middle of the screen) lets the orbit camera turn; it shows only
// while the orbit camera does.
void AddOrbitPad(Scene& s, GameObject* controls, CameraSwitcher* cameras, CameraMove* orbit) {
    GameObject* pad =
        &AddDragPad(s, "OrbitDragPad", Box(640, 370, 440, 460), controls, orbit)->gameObject();
    ui::MakeText(s, "OrbitDragHint", "Hold and drag to turn the camera", Box(640, 585, 440, 30),
                 pad, 18);
    // The pad starts hidden because camera 0 is the one that draws first. The hint is its child
    // and goes with it.
    pad->SetActive(false);
    // The new camera index decides: 2 shows the pad, while 0 and 1 hide it and so free the middle
    // of the screen.
    cameras->onChanged.AddListener([pad](int index) { pad->SetActive(index == kOrbitCamera); });
}

void AddSpeedDisplay(Scene& s, InputSystem* input) {
    // The display has no parent, so hiding "DrivingControls" leaves the speed on screen.
    GameObject* display = s.CreateObject("SpeedDisplay");
    auto* readout = display->AddComponent<SpeedReadout>();
    readout->inputSystem = input;
    readout->speedText =
        ui::MakeText(s, "SpeedText", "0 km/h", Box(630, 672, 240, 56), display, 40);
    Image* sign = ui::MakeImage(s, "ReverseSign", Box(795, 672, 56, 56), kBrake, display);
    ui::MakeText(s, "ReverseSignText", "R", Box(795, 672, 56, 56), &sign->gameObject(), 36);
    sign->gameObject().SetActive(false);
    readout->reverseSign = &sign->gameObject();
}

}  // namespace

void AddDrivingScreen(Scene& s) {
    GameObject* system = s.CreateObject("InputSystem");
    auto* input = system->AddComponent<InputSystem>();
    input->lastUsedWins = true;
    // The sound source goes on the object before the horn, so that it is there by the time the
    // horn is added.
    system->AddComponent<SoundSource>();
    auto* horn = system->AddComponent<Horn>();
    auto* cameras = system->AddComponent<CameraSwitcher>();
    cameras->cameras = AddCameras(s);

    GameObject* controls = s.CreateObject("DrivingControls");
    AddSteering(s, controls, input);
    AddPedals(s, controls, input, horn);
    // This needs the camera list filled above, since the pad turns the CameraMove of its third
    // entry.
    AddOrbitPad(s, controls, cameras, cameras->cameras[kOrbitCamera]->GetComponent<CameraMove>());
    Button* cameraButton = ui::MakeButton(s, "CameraButton", "CAM",
                                          ui::At(Anchor::TopRight, -130, 50, 70, 70), controls);
    cameraButton->fontSize = 20;
    cameraButton->AddListener([cameras] { cameras->NextCamera(); });
    AddCarReset(s, controls);
    AddDrivingWeather(s);

    AddSpeedDisplay(s, input);
}

void AddControlSchemeChooser(Scene& s, GameObject& panel, glm::vec2 centre) {
    struct Choice {
        const char* name;
        const char* label;
        int scheme;
    };
    // The scheme number is not the button's position: Tilt is the third button but stores 3. That
    // is why the chooser gets a list of numbers beside its list of buttons.
    constexpr Choice kChoices[] = {
        {"ControlWheelButton", "Wheel", 0},
        {"ControlArrowsButton", "Arrows", 1},
        {"ControlTiltButton", "Tilt", 3},
    };
    GameObject* row = s.CreateObject("ControlSchemeChooser", &panel);
    auto* chooser = row->AddComponent<ControlSchemeChooser>();
    chooser->key = std::string(keys::kControlType);
    ui::MakeText(s, "ControlSchemeTitle", "Steering",
                 ui::At(Anchor::Center, centre.x, centre.y - 42, 240, 24), row, 20);
    // Three buttons 75 wide stand 80 apart, at -80, 0 and +80 from the centre, so the row is
    // centred with gaps of 5.
    float x = centre.x - 80.f;
    for (const Choice& c : kChoices) {
        Button* b =
            ui::MakeButton(s, c.name, c.label, ui::At(Anchor::Center, x, centre.y, 75, 52), row);
        b->fontSize = 20;
        b->AddListener([chooser, scheme = c.scheme] { chooser->Choose(scheme); });
        // The two lists are filled in step, so the same position in each means the same choice.
        chooser->choices.push_back(b);
        chooser->schemes.push_back(c.scheme);
        x += 80.f;
    }
    // A scene without an InputSystem gets no listener here, and the choice then reaches only the
    // chooser.
    if (auto* input = s.FindObjectOfType<InputSystem>(true))
        chooser->onChosen.AddListener([input](int) { input->ApplyControlType(); });
}

}  // namespace bd
