#include "platform/desktop/ui/Fonts.h"

#include <imgui.h>

#include <fstream>

namespace bd::ui {
namespace {

constexpr float kSizes[] = {16, 24, 34, 48, 68, 96};

}  // namespace

Fonts::Fonts(const std::string& path) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    if (std::ifstream(path, std::ios::binary).good()) {
        for (float size : kSizes) {
            ImFontConfig cfg;
            // Sideways oversampling sharpens small text only; the large sizes, most of the
            // atlas, do without it.
            cfg.OversampleH = size <= 24 ? 2 : 1;
            cfg.OversampleV = 1;
            if (ImFont* f = atlas->AddFontFromFileTTF(path.c_str(), size, &cfg))
                fonts_.push_back(f);
        }
    }
    if (fonts_.empty()) {
        fallback_ = true;
        fonts_.push_back(atlas->AddFontDefault());
    }
    atlas->Build();
}

ImFont* Fonts::For(float pixelSize) const {
    for (ImFont* f : fonts_)
        if (f->FontSize >= pixelSize) return f;
    return fonts_.back();
}

}  // namespace bd::ui
