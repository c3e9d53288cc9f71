/*
 * Lays out one rating row from its left edge: a caption, a track beside it, and ten coloured bars
 * stacked on the track's rectangle. The bars come back through `indicators`, so showing a rating
 * of k means activating entry k - 1.
 */
#include "scenes/GarageUi.h"

namespace bd {

void MakeRatingRow(Scene& s, const std::string& stem, const std::string& caption, float left,
                   float centreY, std::array<GameObject*, 10>& indicators, GameObject* parent) {
    constexpr float kCaptionWidth = 150, kTrackWidth = 220, kHeight = 22;
    Text* c = ui::MakeText(
        s, stem + "Caption", caption,
        ui::At(Anchor::TopLeft, left + kCaptionWidth / 2, centreY, kCaptionWidth, 36), parent, 22);
    c->align = TextAlign::Left;
    // Rectangles are placed by their centres, hence the half widths: with left = 20 the caption is
    // centred at 95 and the track at 280, covering 170 to 390.
    const float trackX = left + kCaptionWidth + kTrackWidth / 2;
    ui::MakeImage(s, stem + "Track", ui::At(Anchor::TopLeft, trackX, centreY, kTrackWidth, kHeight),
                  {0.18f, 0.20f, 0.24f, 1.f}, parent);
    for (int k = 1; k <= 10; ++k) {
        // Colour runs from green for weak to orange for strong ratings.
        const float t = static_cast<float>(k - 1) / 9.f;
        Image* bar = ui::MakeImage(s, stem + std::to_string(k),
                                   ui::At(Anchor::TopLeft, trackX, centreY, kTrackWidth, kHeight),
                                   {0.30f + 0.65f * t, 0.85f - 0.35f * t, 0.25f, 1.f}, parent);
        bar->filled = true;
        bar->SetFill(static_cast<float>(k) / 10.f);
        bar->gameObject().SetActive(false);
        indicators[static_cast<std::size_t>(k - 1)] = &bar->gameObject();
    }
}

}  // namespace bd
