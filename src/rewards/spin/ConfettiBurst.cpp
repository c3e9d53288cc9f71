/*
 * Throws paper pieces up from the centre of an area and lets them fall. Build creates the images
 * once, OnEnable puts each back at the centre with a new random velocity, and Update moves them by
 * the frame time. Until Build has run the list of pieces is empty, so the other two do nothing.
 */
#include "rewards/spin/ConfettiBurst.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/Time.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

constexpr int kPieces = 24;
constexpr float kGravity = 420.f;  // canvas units per second squared
constexpr std::array<glm::vec4, 5> kColours{{{0.98f, 0.76f, 0.18f, 1.f},
                                             {0.90f, 0.28f, 0.38f, 1.f},
                                             {0.20f, 0.55f, 0.95f, 1.f},
                                             {0.25f, 0.78f, 0.45f, 1.f},
                                             {1.f, 1.f, 1.f, 1.f}}};

}  // namespace

void ConfettiBurst::Build(Scene& s, UiRect area) {
    area_ = area;
    for (int i = 0; i < kPieces; ++i) {
        Image* image =
            ui::MakeImage(s, gameObject().name + "Piece" + std::to_string(i),
                          {area.anchor, area.x, area.y, 10, 14},
                          kColours[static_cast<std::size_t>(i) % kColours.size()], &gameObject());
        pieces_.push_back({image, {0.f, 0.f}});
    }
}

void ConfettiBurst::OnEnable() {
    // The angles are in radians and y grows downwards, so the negative sine across this range
    // sends each piece upwards, to the left or the right.
    std::uniform_real_distribution<float> angle(-2.6f, -0.55f), speed(260.f, 520.f);
    for (Piece& p : pieces_) {
        const float a = angle(random_);
        p.velocity = glm::vec2(std::cos(a), std::sin(a)) * speed(random_);
        p.image->rect.x = area_.x;
        p.image->rect.y = area_.y;
        // The piece may have been hidden when it fell out during the burst before.
        p.image->SetEnabled(true);
    }
}

void ConfettiBurst::Update() {
    const float dt = static_cast<float>(time().deltaTime);
    for (Piece& p : pieces_) {
        p.velocity.y += kGravity * dt;
        p.image->rect.x += p.velocity.x * dt;
        p.image->rect.y += p.velocity.y * dt;
        // A piece that falls out of the area is gone.
        if (p.image->rect.y > area_.y + area_.h / 2) p.image->SetEnabled(false);
    }
}

}  // namespace bd
