/*
 * Runs the scene load as a routine that resumes once a frame, and sends both consent buttons
 * through StoreConsentAnswer with the same window.
 */
#include "flow/startup/Preloader.h"

#include "flow/startup/ConsentAnswer.h"
#include "platform/Engine.h"
#include "platform/Format.h"

namespace bd {

void Preloader::Start() { StartRoutine("Loading", Loading()); }

Routine Preloader::Loading() {
    co_await NextFrame{};
    auto load = engine().LoadSceneAsync("Garage");
    // Activation is held back only until the progress is logged; the first pass of the loop
    // releases it before waiting a frame.
    load->allowSceneActivation = false;
    log().Write("Pro :" + FormatShortest(load->progress));
    while (!load->isDone) {
        load->allowSceneActivation = true;
        co_await NextFrame{};
    }
}

void Preloader::ConsentYes() { StoreConsentAnswer(engine(), GDPRWindow, true); }

void Preloader::ConsentNo() { StoreConsentAnswer(engine(), GDPRWindow, false); }

void Preloader::Describe(Describer& d) {
    d.Field("GDPRWindow", GDPRWindow);
    d.Op("ConsentYes", [this] { ConsentYes(); });
    d.Op("ConsentNo", [this] { ConsentNo(); });
}

}  // namespace bd
