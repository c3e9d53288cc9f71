/*
 * Lists the body parameters of the cars, which MakeCarBody turns into meshes. Each entry starts
 * from the defaults in CarBodyParams and sets only what differs, so changing a default reshapes
 * every car that does not override it. The position in the list is the car's index and has to
 * agree with the row order in CarCatalog.cpp.
 */
#include "content/CarBodies.h"

namespace bd {

std::vector<CarBodyParams> CarBodyShapes() {
    std::vector<CarBodyParams> v;
    // Starts from a fresh CarBodyParams on each call, so nothing carries over from one car to the
    // next.
    auto add = [&](auto f) {
        CarBodyParams p;
        f(p);
        v.push_back(p);
    };
    // The empty function still adds an entry: without it every later shape would move to the car
    // before.
    add([](CarBodyParams&) {});  // hatchback-ish default
    add([](CarBodyParams& p) {   // saloon
        p.length = 4.7f; p.height = 1.42f; p.cabinLength = 0.42f; p.tailSlope = 0.08f;
        p.tailHeight = 0.92f; p.cabinPosition = -0.03f;
    });
    add([](CarBodyParams& p) {   // estate
        p.length = 4.8f; p.cabinLength = 0.6f; p.cabinPosition = -0.1f; p.rearWindowRake = 0.05f;
    });
    add([](CarBodyParams& p) {   // coupe
        // The rakes add up to 0.82 of the cabin length, just under the 0.85 at which MakeCarBody
        // scales them down.
        p.length = 4.4f; p.height = 1.28f; p.cabinLength = 0.36f; p.windshieldRake = 0.42f;
        p.rearWindowRake = 0.4f; p.beltline = 0.56f;
    });
    add([](CarBodyParams& p) {   // sports car
        p.length = 4.5f; p.width = 1.95f; p.height = 1.15f; p.groundClearance = 0.1f;
        p.beltline = 0.62f; p.noseHeight = 0.4f; p.noseSlope = 0.3f; p.cabinLength = 0.3f;
        // 0.5 + 0.45 = 0.95 exceeds 0.85, so MakeCarBody shrinks the rakes to about 0.45 and 0.40,
        // leaving 15% of the cabin length as roof.
        p.cabinPosition = -0.08f; p.windshieldRake = 0.5f; p.rearWindowRake = 0.45f;
        p.spoilerHeight = 0.18f; p.wheelRadius = 0.32f;
    });
    add([](CarBodyParams& p) {   // pick-up
        p.length = 5.3f; p.width = 1.95f; p.height = 1.8f; p.groundClearance = 0.25f;
        // The 1.59 m cabin sits forward of the middle and leaves about 2.07 m of flat hull top
        // behind it as the load bed.
        p.beltline = 0.58f; p.cabinPosition = 0.06f; p.cabinLength = 0.3f; p.tailSlope = 0.02f;
        p.tailHeight = 1.0f; p.wheelRadius = 0.4f; p.noseHeight = 0.8f; p.noseSlope = 0.12f;
    });
    add([](CarBodyParams& p) {   // van
        p.length = 5.0f; p.width = 1.95f; p.height = 2.0f; p.beltline = 0.45f;
        p.cabinPosition = -0.05f; p.cabinLength = 0.82f; p.cabinWidth = 0.95f;
        // With no rear rake and no tail slope the back is upright, and MakeCarBody uses the tail
        // height as given.
        p.windshieldRake = 0.12f; p.rearWindowRake = 0.0f; p.roofInset = 0.02f;
        p.noseSlope = 0.08f; p.tailSlope = 0.0f; p.tailHeight = 1.0f; p.wheelRadius = 0.36f;
    });
    add([](CarBodyParams& p) {   // SUV
        p.length = 4.6f; p.width = 1.9f; p.height = 1.7f; p.groundClearance = 0.24f;
        p.cabinLength = 0.56f; p.cabinPosition = -0.06f; p.rearWindowRake = 0.08f;
        p.wheelRadius = 0.38f; p.noseHeight = 0.75f;
    });
    add([](CarBodyParams& p) {   // city car
        p.length = 3.5f; p.width = 1.65f; p.height = 1.5f; p.cabinLength = 0.58f;
        p.cabinPosition = -0.04f; p.rearWindowRake = 0.06f; p.wheelRadius = 0.29f;
        // A fraction of the length: 0.68 of 3.5 m puts the axles 2.38 m apart, against 2.17 m with
        // the default 0.62.
        p.wheelbase = 0.68f;
    });
    add([](CarBodyParams& p) {   // muscle car
        p.length = 4.9f; p.width = 1.9f; p.height = 1.3f; p.noseHeight = 0.9f;
        p.noseSlope = 0.05f; p.cabinLength = 0.32f; p.cabinPosition = -0.1f;
        // Any height above zero makes MakeCarBody add the posts and blade.
        p.rearWindowRake = 0.5f; p.spoilerHeight = 0.08f;
    });
    add([](CarBodyParams& p) {   // roadster (low cabin)
        p.length = 4.0f; p.height = 1.15f; p.beltline = 0.72f; p.cabinLength = 0.25f;
        p.cabinPosition = -0.12f; p.windshieldRake = 0.55f; p.rearWindowRake = 0.3f;
        p.wheelRadius = 0.31f;
    });
    add([](CarBodyParams& p) {   // rally hatch
        p.length = 4.0f; p.height = 1.45f; p.groundClearance = 0.22f; p.cabinLength = 0.52f;
        p.rearWindowRake = 0.15f; p.spoilerHeight = 0.12f; p.wheelRadius = 0.34f;
    });
    add([](CarBodyParams& p) {   // limousine
        p.length = 5.8f; p.width = 1.9f; p.cabinLength = 0.5f; p.cabinPosition = -0.04f;
        p.wheelbase = 0.66f; p.tailHeight = 0.95f;
    });
    add([](CarBodyParams& p) {   // taxi cab (tall)
        p.length = 4.5f; p.height = 1.75f; p.cabinLength = 0.5f; p.windshieldRake = 0.15f;
        p.rearWindowRake = 0.1f; p.roofInset = 0.04f;
    });
    add([](CarBodyParams& p) {   // supercar
        p.length = 4.6f; p.width = 2.0f; p.height = 1.12f; p.groundClearance = 0.09f;
        // The nose asks for about 0.29 m above the ground, but MakeCarBody raises it to about 0.67
        // m so that the bonnet clears the front wheel arch.
        p.beltline = 0.68f; p.noseHeight = 0.3f; p.noseSlope = 0.35f; p.tailSlope = 0.05f;
        p.cabinPosition = 0.02f; p.cabinLength = 0.34f; p.windshieldRake = 0.55f;
        p.rearWindowRake = 0.55f; p.spoilerHeight = 0.22f; p.wheelRadius = 0.32f;
    });
    add([](CarBodyParams& p) {   // truck cab
        p.length = 5.6f; p.width = 2.1f; p.height = 2.3f; p.groundClearance = 0.3f;
        // The cabin centre lies 1.57 m ahead of the middle, so the hull behind it stays low and
        // flat.
        p.beltline = 0.5f; p.noseSlope = 0.04f; p.noseHeight = 0.95f; p.cabinPosition = 0.28f;
        p.cabinLength = 0.34f; p.windshieldRake = 0.05f; p.rearWindowRake = 0.0f;
        p.tailSlope = 0.0f; p.tailHeight = 1.0f; p.wheelRadius = 0.45f; p.wheelbase = 0.6f;
    });
    return v;
}

}  // namespace bd
