#include "platform/desktop/ui/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>

#include "platform/desktop/ui/Fonts.h"

namespace bd::ui {

ImGuiLayer::ImGuiLayer() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // The game's own state is the only state: no ini or log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    fonts_ = std::make_unique<Fonts>();
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::Begin(glm::ivec2 drawableSize, float dt) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(drawableSize.x, 1)),
                            static_cast<float>(std::max(drawableSize.y, 1)));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = std::max(dt, 1e-4f);
    ImGui_ImplOpenGL3_NewFrame();
    if (!fontsUploaded_) {
        // The atlas is on the GPU now and is never built again: its pixels and the font files
        // it was built from need not stay in memory.
        io.Fonts->ClearTexData();
        io.Fonts->ClearInputData();
        fontsUploaded_ = true;
    }
    ImGui::NewFrame();
}

ImDrawList* ImGuiLayer::Back() const { return ImGui::GetBackgroundDrawList(); }
ImDrawList* ImGuiLayer::Front() const { return ImGui::GetForegroundDrawList(); }

void ImGuiLayer::End() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace bd::ui
