#include "content/CarMeshes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "platform/render/MeshBuild.h"

namespace bd {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A point on the wheel face at polar angle a and radius r, at axial position x.
glm::vec3 Polar(float x, float r, float a) { return {x, r * std::cos(a), r * std::sin(a)}; }

// A spoke from the hub to the rim: a hexahedron whose front face (at x = xFront) spans angles
// [aIn - wIn, aIn + wIn] at radius rIn and [aOut - wOut, aOut + wOut] at radius rOut; the back
// face is `depth` behind, turned by `twist` radians.
void AddSpoke(MeshData& m, float xFront, float depth, float rIn, float rOut, float aIn, float wIn,
              float aOut, float wOut, float twist = 0.0f) {
    std::vector<glm::vec3> front{Polar(xFront, rIn, aIn - wIn), Polar(xFront, rOut, aOut - wOut),
                                 Polar(xFront, rOut, aOut + wOut), Polar(xFront, rIn, aIn + wIn)};
    float xb = xFront - depth;
    std::vector<glm::vec3> back{
        Polar(xb, rIn, aIn - wIn + twist), Polar(xb, rOut, aOut - wOut + twist),
        Polar(xb, rOut, aOut + wOut + twist), Polar(xb, rIn, aIn + wIn + twist)};
    AddConvexLoft(m, front, back);
}

}  // namespace

const char* RimStyleName(RimStyle style) {
    switch (style) {
        case RimStyle::FiveSpoke:
            return "FiveSpoke";
        case RimStyle::MultiSpoke:
            return "MultiSpoke";
        case RimStyle::SplitSpoke:
            return "SplitSpoke";
        case RimStyle::Turbine:
            return "Turbine";
        case RimStyle::Dish:
            return "Dish";
    }
    return "?";
}

WheelMeshData MakeWheel(const WheelParams& p) {
    WheelMeshData w;
    int seg = std::max(p.segments, 6);
    float R = p.radius;
    float hw = 0.5f * p.width;
    float rr = std::clamp(p.rimRadius, 0.2f * R, 0.95f * R);
    float shoulder = std::min(0.25f * (R - rr), 0.3f * hw);

    // Tyre: sidewalls, shoulders and tread revolved about X.
    glm::vec2 inside(0.5f * (R + rr), 0.0f);
    std::vector<glm::vec2> profile{{rr, hw * 0.92f},    {R - shoulder, hw},  {R, hw - shoulder},
                                   {R, -hw + shoulder}, {R - shoulder, -hw}, {rr, -hw * 0.92f}};
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        AddRevolvedBand(w.tyre, profile[i], profile[i + 1], inside, seg,
                        static_cast<float>(i) / 5.0f, static_cast<float>(i + 1) / 5.0f);
    }

    // Rim: lip, barrel seen through the spokes, a back plate, hub, then the style's face.
    MeshData& m = w.rim;
    float lipX = hw * 0.92f;
    float faceX = hw * 0.7f;
    float hubR = 0.22f * rr;
    float innerR = rr * 0.9f;
    AddAnnulusX(m, lipX, innerR, rr, seg, 1.0f);
    // Barrel: inner surface facing the axle.
    AddRevolvedBand(m, {innerR, lipX}, {innerR, -hw * 0.6f}, {rr, 0.0f}, seg, 0.0f, 1.0f);
    // A dark back plate (the brake-disc shadow) behind the spokes, with the tyre's material
    // so that the spokes stand out against it.
    AddAnnulusX(w.tyre, -hw * 0.3f, 0.0f, innerR, seg, 1.0f);
    // Hub: a short cylinder along X with its cap.
    float hubFront = faceX + 0.015f;
    AddRevolvedBand(m, {hubR, hubFront}, {hubR, faceX - 0.05f}, {0.0f, faceX}, 12, 0.0f, 1.0f);
    AddAnnulusX(m, hubFront, 0.0f, hubR, 12, 1.0f);

    int n = p.spokes;
    float depth = 0.035f;
    float rIn = hubR * 0.9f;
    float rOut = innerR * 1.02f;
    switch (p.rim) {
        case RimStyle::FiveSpoke: {
            if (n <= 0) n = 5;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.35f, a, 0.16f);
            }
            break;
        }
        case RimStyle::MultiSpoke: {
            if (n <= 0) n = 10;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth * 0.8f, rIn, rOut, a, 0.09f, a, 0.035f);
            }
            break;
        }
        case RimStyle::SplitSpoke: {
            if (n <= 0) n = 5;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                float spread = 0.55f * kPi / static_cast<float>(n);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.08f, a - spread, 0.05f);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.08f, a + spread, 0.05f);
            }
            break;
        }
        case RimStyle::Turbine: {
            if (n <= 0) n = 12;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth * 1.4f, rIn, rOut, a, 0.07f, a + 0.6f, 0.07f, 0.12f);
            }
            break;
        }
        case RimStyle::Dish: {
            if (n <= 0) n = 5;
            // A shallow cone from the hub out to the lip, then bolts round the hub.
            AddRevolvedBand(m, {hubR, faceX}, {innerR, lipX - 0.005f}, {0.0f, -hw}, seg, 0.0f,
                            1.0f);
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                float r = hubR * 1.45f;
                AddSpoke(m, faceX + 0.012f, 0.02f, r - 0.012f, r + 0.012f, a, 0.06f, a, 0.06f);
            }
            break;
        }
    }
    return w;
}

CarBodyMeshData MakeCarBody(const CarBodyParams& p) {
    CarBodyMeshData out;
    const float L = std::max(p.length, 0.5f);
    const float W = std::max(p.width, 0.3f);
    const float H = std::max(p.height, p.groundClearance + 0.3f);
    const float y0 = p.groundClearance;
    const float hullTop = std::max(H * std::clamp(p.beltline, 0.2f, 0.95f), y0 + 0.15f);
    const float hullH = hullTop - y0;
    const float z0 = -0.5f * L, z1 = 0.5f * L;
    const float noseRun = L * std::clamp(p.noseSlope, 0.0f, 0.45f);
    const float tailRun = L * std::clamp(p.tailSlope, 0.0f, 0.45f);

    // Wheels.
    const float wr = std::max(p.wheelRadius, 0.05f);
    const float wheelbase = L * std::clamp(p.wheelbase, 0.2f, 0.9f);
    const float wx = 0.5f * W - p.trackInset;
    const float zf = 0.5f * wheelbase, zr = -0.5f * wheelbase;
    out.wheelCentres = {glm::vec3(-wx, wr, zf), glm::vec3(wx, wr, zf), glm::vec3(-wx, wr, zr),
                        glm::vec3(wx, wr, zr)};
    const float archR = std::min(wr * 1.12f, hullTop - 0.04f - wr);

    // The bonnet and the boot slope down to the ends, but never into an arch: where the slope
    // would cut the arch round a wheel, its end is raised until it passes over the arch.
    auto clearEnd = [&](float wanted, float run, float zc, float end) {
        if (run <= 1e-4f || archR <= 0.0f) return wanted;
        const float start = end > 0.0f ? end - run : end + run;  // where the slope begins
        const float skin = 0.04f;
        float needed = wanted;
        for (int i = 0; i <= 16; ++i) {
            const float z = zc - archR + 2.0f * archR * static_cast<float>(i) / 16.0f;
            const float t = (z - start) / (end - start);  // 0 at the slope's start, 1 at the end
            if (t <= 0.05f) continue;
            const float dz = z - zc;
            const float top = wr + std::sqrt(std::max(0.0f, archR * archR - dz * dz)) + skin;
            // The slope's height at z is hullTop + (endY - hullTop) * t.
            if (t < 1.0f) needed = std::max(needed, hullTop + (top - hullTop) / t);
        }
        return std::min(needed, hullTop);
    };
    const float noseY =
        clearEnd(y0 + hullH * std::clamp(p.noseHeight, 0.25f, 1.0f), noseRun, zf, z1);
    const float tailY =
        clearEnd(y0 + hullH * std::clamp(p.tailHeight, 0.25f, 1.0f), tailRun, zr, z0);

    // Hull profile in (z, y), counter-clockwise, with arches round the wheels. Walk the bottom
    // from the tail to the nose, then back over the top. The bumpers stand higher than the
    // sills, and the underside climbs to them from the arches, so the tyres show below the
    // bumpers as well as in the arches.
    std::vector<glm::vec2> prof;
    const float lift = std::min(0.3f * hullH, 0.6f * (std::min(noseY, tailY) - y0));
    prof.push_back({z0, y0 + lift});
    auto upperY = [&](float z) {
        const glm::vec2 top[4] = {
            {z0, tailY}, {z0 + tailRun, hullTop}, {z1 - noseRun, hullTop}, {z1, noseY}};
        for (int i = 0; i < 3; ++i) {
            if (z <= top[i + 1].x || i == 2) {
                float span = top[i + 1].x - top[i].x;
                float t = span > 1e-6f ? std::clamp((z - top[i].x) / span, 0.0f, 1.0f) : 1.0f;
                return top[i].y + (top[i + 1].y - top[i].y) * t;
            }
        }
        return hullTop;
    };
    auto arch = [&](float zc) {
        float dy = y0 - wr;  // bottom line relative to the wheel centre (negative)
        if (archR <= std::abs(dy)) {
            prof.push_back({zc, y0});  // no arch: the sill runs on under the wheel
            return;
        }
        float half = std::asin(std::clamp(dy / archR, -1.0f, 1.0f));  // angle below horizontal
        // From the rear intersection (angle pi - half) over the top to the front (half).
        const int steps = 7;
        float aStart = kPi - half, aEnd = half;
        for (int i = 0; i <= steps; ++i) {
            float a = aStart + (aEnd - aStart) * static_cast<float>(i) / static_cast<float>(steps);
            float z = zc + archR * std::cos(a);
            // Stay under the bonnet and boot lines where they slope down over the wheels.
            float y = std::min(wr + archR * std::sin(a), upperY(z) - 0.03f);
            prof.push_back({z, std::max(y, y0)});
        }
    };
    arch(zr);
    arch(zf);
    prof.push_back({z1, y0 + lift});
    prof.push_back({z1, noseY});
    prof.push_back({z1 - noseRun, hullTop});
    prof.push_back({z0 + tailRun, hullTop});
    prof.push_back({z0, tailY});
    const float hwBottom = 0.5f * W;
    const float hwTop = 0.5f * W - W * std::clamp(p.shoulderInset, 0.0f, 0.3f);
    AddTaperedPrism(out.body, prof, y0, hwBottom, hullTop, hwTop, 0.5f);

    // Cabin: a tapered trapezoid prism standing on the hull (sunk 1 cm to hide the seam).
    const float cz = L * std::clamp(p.cabinPosition, -0.45f, 0.45f);
    const float cl = L * std::clamp(p.cabinLength, 0.1f, 0.95f);
    const float cf = std::min(cz + 0.5f * cl, z1 - noseRun * 0.3f);
    const float cr = std::max(cz - 0.5f * cl, z0 + tailRun * 0.3f);
    const float clen = cf - cr;
    const float cb = hullTop - 0.01f;
    float wsRake = std::clamp(p.windshieldRake, 0.0f, 0.7f);
    float rwRake = std::clamp(p.rearWindowRake, 0.0f, 0.7f);
    if (wsRake + rwRake > 0.85f) {  // keep a roof: the two slopes must not cross
        float k = 0.85f / (wsRake + rwRake);
        wsRake *= k;
        rwRake *= k;
    }
    const float wsRun = clen * wsRake;
    const float rwRun = clen * rwRake;
    const float hwCabin = std::min(0.5f * W * std::clamp(p.cabinWidth, 0.3f, 1.0f), hwTop);
    const float hwRoof = std::max(hwCabin - W * std::clamp(p.roofInset, 0.0f, 0.3f), 0.1f);
    std::vector<glm::vec2> cab{{cr, cb}, {cf, cb}, {cf - wsRun, H}, {cr + rwRun, H}};
    if (H - cb > 0.05f) AddTaperedPrism(out.body, cab, cb, hwCabin, H, hwRoof, 0.5f);

    // Glass: panels just proud of the cabin faces, inset from their edges.
    auto hwAt = [&](float y) { return hwCabin + (hwRoof - hwCabin) * (y - cb) / (H - cb); };
    const float proud = 0.004f;
    auto panel = [&](std::vector<glm::vec3> pts, float inset) {
        glm::vec3 c = Centroid(pts);
        glm::vec3 n = FaceNormal(pts[0], pts[1], pts[2]);
        glm::vec3 outward = c - glm::vec3(0.0f, 0.5f * (cb + H), 0.5f * (cf + cr));
        if (glm::dot(n, outward) < 0.0f) n = -n;
        for (auto& q : pts) q = c + (q - c) * (1.0f - inset) + n * proud;
        AddFlatPolygon(out.glass, pts, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    };
    if (H - cb > 0.05f) {
        const float gy0 = cb + 0.06f * (H - cb);  // glass bottom a little above the beltline
        const float gy1 = H - 0.06f * (H - cb);
        auto zFrontAt = [&](float y) { return cf - wsRun * (y - cb) / (H - cb); };
        auto zRearAt = [&](float y) { return cr + rwRun * (y - cb) / (H - cb); };
        // Windscreen and rear window.
        panel({{-hwAt(gy0), gy0, zFrontAt(gy0)},
               {hwAt(gy0), gy0, zFrontAt(gy0)},
               {hwAt(gy1), gy1, zFrontAt(gy1)},
               {-hwAt(gy1), gy1, zFrontAt(gy1)}},
              0.08f);
        panel({{hwAt(gy0), gy0, zRearAt(gy0)},
               {-hwAt(gy0), gy0, zRearAt(gy0)},
               {-hwAt(gy1), gy1, zRearAt(gy1)},
               {hwAt(gy1), gy1, zRearAt(gy1)}},
              0.1f);
        // Side windows: front and rear split by a pillar, on both sides.
        float zMid = 0.5f * (zFrontAt(gy1) + zRearAt(gy1));
        float pillar = 0.05f;
        for (float s : {1.0f, -1.0f}) {
            auto P = [&](float z, float y) { return glm::vec3(s * hwAt(y), y, z); };
            panel({P(zRearAt(gy0) + 0.05f, gy0), P(zMid - pillar, gy0), P(zMid - pillar, gy1),
                   P(zRearAt(gy1) + 0.05f, gy1)},
                  0.06f);
            panel({P(zMid + pillar, gy0), P(zFrontAt(gy0) - 0.05f, gy0),
                   P(zFrontAt(gy1) - 0.05f, gy1), P(zMid + pillar, gy1)},
                  0.06f);
        }
    }

    // Rear wing: two posts and a blade.
    if (p.spoilerHeight > 0.0f) {
        float zs = z0 + 0.2f;
        float top = hullTop + p.spoilerHeight;
        for (float s : {1.0f, -1.0f}) {
            MeshData post = MakeBox({0.05f, p.spoilerHeight + 0.02f, 0.08f});
            post.Transform(glm::translate(
                glm::mat4(1.0f),
                glm::vec3(s * 0.3f * W, hullTop + 0.5f * p.spoilerHeight - 0.01f, zs)));
            out.body.Append(post);
        }
        MeshData blade = MakeBox({0.9f * W, 0.04f, 0.28f});
        blade.Transform(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, top, zs - 0.02f)));
        out.body.Append(blade);
    }
    return out;
}

}  // namespace bd
