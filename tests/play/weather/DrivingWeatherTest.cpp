/*
 * Loads small scenes and checks what the stored weather and time of day do to the sky, the lights,
 * the road materials and the grip of the tyres. The choice travels through the store, so a test
 * writes the keys first and loads the scene afterwards; Street does both in its constructor.
 * WeatherChoice is tested as the writing side of the same two keys. The tyre test runs one braking
 * and cornering script dry and wet and compares the results with each other, not with fixed
 * distances.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/GameObject.h"
#include "platform/physics/Vehicle.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Light.h"
#include "platform/render/LocalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainFall.h"
#include "platform/vehicle/DrivingFixture.h"
#include "play/weather/CarWeather.h"
#include "play/weather/DrivingWeather.h"
#include "play/weather/NightLamp.h"
#include "play/weather/WeatherChoice.h"
#include "play/weather/WetTyres.h"
#include "progress/StoreKeys.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Two road pieces sharing one material, a hidden one, the ground, a wall, the sun, a street
// lamp and the scene's conditions.
struct Street {
    // Owns the scene that the raw pointers below point into, so they are good only while this
    // scene stays loaded.
    test::SceneFixture f;
    // Held here as well as by the renderers, so a test can compare a road's present material with
    // the dry one by pointer and see that the dry colour has not moved.
    std::shared_ptr<Material> asphalt = MakeMaterial("Asphalt", {0.2f, 0.2f, 0.24f, 1}, 0, 0.3f);
    MeshRenderer *road1 = nullptr, *road2 = nullptr, *hiddenRoad = nullptr, *ground = nullptr,
                 *wall = nullptr;
    Light* sun = nullptr;
    NightLamp* lamp = nullptr;
    LocalLight* bulb = nullptr;
    std::shared_ptr<Material> glass = MakeMaterial("Glass", {1, 1, 1, 1});

    // The numbers come in as 64 bits and are narrowed for the store; the values passed in these
    // tests fit, the two 32-bit limits included. Both keys must be in the store before Load,
    // because the tests look at the result without running a frame.
    Street(std::int64_t weather, std::int64_t time) {
        f.engine.store.WriteInt(keys::kWeather, static_cast<std::int32_t>(weather));
        f.engine.store.WriteInt(keys::kTimeOfDay, static_cast<std::int32_t>(time));
        f.Load([this](Scene& s) {
            auto mesh = std::make_shared<const MeshData>(MakeBox({1, 1, 1}));
            // The material is a shared pointer taken by value, so passing asphalt three times
            // gives three renderers the same Material object, not three copies. The sharing checks
            // in the rain test depend on this.
            auto piece = [&](const char* name, const char* tag, std::shared_ptr<Material> m) {
                GameObject* o = s.CreateObject(name);
                o->tag = tag;
                return o->AddComponent<MeshRenderer>(mesh, std::move(m));
            };
            road1 = piece("Road1", "Road", asphalt);
            road2 = piece("Road2", "Road", asphalt);
            hiddenRoad = piece("Road3", "Road", asphalt);
            // Switched off while the scene is being built, so a wet material on it shows that the
            // change reaches inactive objects too.
            hiddenRoad->gameObject().SetActive(false);
            ground = piece("Ground", "Ground", MakeMaterial("Grass", {0.3f, 0.4f, 0.3f, 1}));
            wall = piece("Wall", "Wall", MakeMaterial("Brick", {0.6f, 0.3f, 0.2f, 1}));
            sun = s.CreateObject("Sun")->AddComponent<Light>();
            GameObject* post = s.CreateObject("Lamp");
            bulb = post->AddComponent<LocalLight>();
            // Starts off, so a lit bulb after loading shows that it was switched on for the night.
            bulb->SetEnabled(false);
            lamp = post->AddComponent<NightLamp>();
            lamp->light = bulb;
            lamp->glass = glass;
            s.CreateObject("DrivingWeather")->AddComponent<DrivingWeather>();
        });
    }
    // The result is dereferenced directly, which holds because the constructor puts a
    // DrivingWeather into the scene.
    const DrivingWeather& weather() { return *SceneWeather(f.scene()); }
};

// Each stored choice, and numbers no button stores, which read as sunny and as day.
TEST(DrivingWeather, EachStoredChoiceGivesItsSkyAndAnyOtherNumberReadsAsADryDay) {
    struct Case {
        std::int64_t weather, time;
        bool rain, night;
    };
    // Rain and night each mean exactly 1, not just non-zero: {2, 3} gives a dry day, as do -1 and
    // both ends of the 32-bit range. {1, 0} and {0, 1} show that the two keys act independently.
    const Case cases[] = {
        {0, 0, false, false},
        {1, 0, true, false},
        {0, 1, false, true},
        {1, 1, true, true},
        {2, 3, false, false},
        {-1, -1, false, false},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weather) + " " + std::to_string(c.time));
        Street st(c.weather, c.time);
        EXPECT_EQ(st.weather().rain(), c.rain);
        EXPECT_EQ(st.weather().night(), c.night);
        const auto* air = st.f.scene().FindObjectOfType<Atmosphere>();
        // A fatal check, because the sky and fog checks below read through this pointer.
        ASSERT_NE(air, nullptr);
        EXPECT_EQ(st.f.scene().FindObjectOfType<RainFall>() != nullptr, c.rain);
        EXPECT_EQ(st.lamp->lit(), c.night);
        EXPECT_EQ(st.bulb->enabled(), c.night);
        if (c.night) {
            // The bounds leave a wide gap, below 0.1 for a night sky and above 0.5 for a day sky,
            // so the colours can be tuned without the two being confused.
            EXPECT_LT(air->skyColor.b, 0.1f);
            EXPECT_LT(st.sun->intensity, 0.2f);
            EXPECT_GT(st.glass->emission.r, 0.5f);
        } else {
            EXPECT_GT(air->skyColor.b, 0.5f);
            EXPECT_EQ(st.glass->emission, glm::vec3(0.f));
        }
        if (c.rain) {
            EXPECT_GT(air->fogDensity, 0.004f);
            // Compared with the component's own wetGrip, so this case follows a retuned value; the
            // number itself is pinned in the tyre test.
            EXPECT_NEAR(st.weather().SurfaceGrip(), st.weather().wetGrip, 1e-6f);
        } else {
            EXPECT_EQ(st.weather().SurfaceGrip(), 1.f);
        }
        if (!c.rain && !c.night) {
            EXPECT_EQ(st.sun->intensity, 1.5f);  // the scene's own sun
        }
    }
}

// In the rain the roads, hidden ones too, turn darker and glossy, still sharing one material;
// the ground darkens a little less; walls stay as they were; the dry material is untouched.
TEST(DrivingWeather, RainWetsTheRoadsAndTheGroundOnly) {
    Street st(keys::kRainy, 0);
    // A reference into road1's material list, so it follows that list and must not outlive st.
    const std::shared_ptr<Material>& wet = st.road1->materials.front();
    ASSERT_NE(wet, st.asphalt);
    // Pointer equality, not equal colours: the roads that shared one dry material must share one
    // wet one.
    EXPECT_EQ(st.road2->materials.front(), wet);
    EXPECT_EQ(st.hiddenRoad->materials.front(), wet);
    // The dry red is 0.2, so the wet red has to fall below 0.14.
    EXPECT_LT(wet->color.r, st.asphalt->color.r * 0.7f);
    EXPECT_GT(wet->smoothness, 0.85f);
    EXPECT_EQ(st.asphalt->color.r, 0.2f);
    const Material& grass = *st.ground->materials.front();
    EXPECT_LT(grass.color.g, 0.4f);
    EXPECT_GT(grass.color.g, wet->color.g);
    EXPECT_EQ(st.wall->materials.front()->name, "Brick");

    // Night without rain: the road must keep the very same Material object, so wetting depends on
    // the weather key alone.
    Street dry(0, keys::kNight);
    EXPECT_EQ(dry.road1->materials.front(), dry.asphalt);
}

// The garage's buttons store only the two numbers the driving scenes know.
TEST(WeatherChoice, StoresOnlyTheChoicesTheDrivingScenesKnow) {
    test::SceneFixture f;
    WeatherChoice* choice = nullptr;
    f.Load([&](Scene& s) { choice = s.CreateObject("W")->AddComponent<WeatherChoice>(); });
    // A number outside 0 and 1 is stored as 0: asking for 7 or -1 must leave 0 under both keys.
    const struct {
        int asked;
        std::int32_t stored;
    } cases[] = {{1, 1}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        choice->ChooseWeather(c.asked);
        choice->ChooseTimeOfDay(c.asked);
        EXPECT_EQ(f.engine.store.ReadInt(keys::kWeather), c.stored) << c.asked;
        EXPECT_EQ(f.engine.store.ReadInt(keys::kTimeOfDay), c.stored) << c.asked;
        EXPECT_EQ(choice->Rainy(), c.stored == 1);
        EXPECT_EQ(choice->Night(), c.stored == 1);
    }
}

// Full braking from 80 km/h stops a car later on a wet road, and cornering on full lock holds it
// on a wider circle; the same car in a scene without weather keeps its dry grip.
TEST(WetTyres, ACarOnAWetRoadStopsLaterAndCornersWider) {
    // What one drive yields: the distance covered while braking, the sideways acceleration held on
    // the circle, and the grip the car reported before it moved.
    struct Run {
        float stopping, lateral;
        float grip;
    };
    // Builds a new world on each call, so the two runs start alike and differ only in the stored
    // weather.
    auto drive = [](bool wet) {
        test::DrivingFixture f;
        f.engine.store.WriteInt(keys::kWeather, wet ? keys::kRainy : 0);
        // The templates have to be registered before Spawn asks for a car; AddCarWeather goes in
        // with them, and the grip is read right after the spawn.
        RegisterCarTemplates(f.engine, {AddCarWeather});
        f.Load([](Scene& s) {
            GameObject* ground = s.CreateObject("Ground");
            ground->transform.position = {0.f, -0.5f, 0.f};
            // One unit thick and centred at -0.5, so its top lies at y = 0. The 2000-unit sides
            // leave room for both the braking run and the circle.
            ground->AddComponent<BoxCollider>()->size = {2000.f, 1.f, 2000.f};
            s.CreateObject("DrivingWeather")->AddComponent<DrivingWeather>();
        });
        PlayerVehicle& p = f.Spawn(3);
        Run run{};
        run.grip = p.vehicle()->SurfaceGrip();
        p.vehicle()->SetSpeedAlongHeading(80.f);
        const glm::vec3 from = p.position();
        // Six seconds of full braking with no steering. The distance is then taken straight from
        // start to end.
        f.Drive(p, -1.f, 0.f, false, 6.f);
        run.stopping = glm::distance(p.position(), from);
        // Round a circle at 60 km/h: what the tyres hold sideways, m/s^2 (v^2 / r).
        p.vehicle()->SetSpeedAlongHeading(60.f);
        p.controller()->SetOverride(0.35f, 1.f, false);
        // Three seconds at 60 frames a second, so the car has settled into its circle before the
        // turning is measured.
        f.Frames(180);
        float turned = 0.f;
        glm::vec3 heading = p.vehicle()->Forward();
        for (int i = 0; i < 60; ++i) {
            f.Frames(1);
            const glm::vec3 now = p.vehicle()->Forward();
            // The dot product of two unit vectors can round to slightly above 1, where acos gives
            // NaN, hence the clamp. Adding the small angle of each frame also counts a turn beyond
            // half a circle, which one comparison of first and last heading could not.
            turned += std::acos(std::clamp(glm::dot(heading, now), -1.f, 1.f));
            heading = now;
        }
        // Sixty frames make one second, so the summed angle is the yaw rate in radians per second.
        // As yaw rate is v / r, the product equals v^2 / r: 15 m/s turning 0.4 rad gives 6 m/s^2.
        run.lateral = p.vehicle()->ForwardSpeed() * turned;  // v * yaw rate over one second
        return run;
    };
    const Run dry = drive(false), wet = drive(true);
    EXPECT_EQ(dry.grip, 1.f);
    EXPECT_NEAR(wet.grip, 0.72f, 1e-6f);
    // If grip alone set the distance, the wet run would be 1 / 0.72, about 1.39 times as long, and
    // the sideways hold 0.72 of the dry one. The limits of 1.15 and 0.92 ask for less, leaving
    // room for other forces on the car.
    EXPECT_GT(wet.stopping, dry.stopping * 1.15f) << dry.stopping << " " << wet.stopping;
    EXPECT_LT(wet.lateral, dry.lateral * 0.92f) << dry.lateral << " " << wet.lateral;
}

}  // namespace
}  // namespace bd
