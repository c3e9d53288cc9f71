#include "platform/desktop/ui/Fonts.h"

#include <imgui.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace bd::ui {
namespace {

constexpr float kSizes[] = {16, 24, 34, 48, 68, 96};

}  // namespace

Fonts::Fonts(const std::string& path) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    // The file is read once and shared by every size, and let go once the atlas is built (the
    // atlas is never built again): not one copy of it per size.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!file.empty()) {
        for (float size : kSizes) {
            ImFontConfig cfg;
            cfg.FontDataOwnedByAtlas = false;
            // Sideways oversampling sharpens small text only; the large sizes, most of the
            // atlas, do without it.
            cfg.OversampleH = size <= 24 ? 2 : 1;
            cfg.OversampleV = 1;
            if (ImFont* f = atlas->AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()),
                                                        size, &cfg))
                fonts_.push_back(f);
        }
    }
    if (fonts_.empty()) {
        fallback_ = true;
        fonts_.push_back(atlas->AddFontDefault());
    }
    // The atlas is as tall as its glyphs need, not rounded up to a power of two: about half
    // the texture.
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas->Build();
    atlas->ClearInputData();
}

ImFont* Fonts::For(float pixelSize) const {
    for (ImFont* f : fonts_)
        if (f->FontSize >= pixelSize) return f;
    return fonts_.back();
}

}  // namespace bd::ui
