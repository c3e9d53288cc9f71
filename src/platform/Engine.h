#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/ProgressStore.h"

namespace bd {

struct Services;

using SceneBuilder = std::function<void(Scene&)>;
// Builds a named template's objects into a scene and returns the root object.
using ObjectTemplate = std::function<GameObject*(Scene&)>;

// A scene loading in the background. Its objects are built while the current scene keeps
// running; it replaces the current scene once allowSceneActivation is set.
struct AsyncSceneLoad {
    std::string scene;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = false;
};

// The engine runtime: the registered scenes, the active one, the clocks, input, the log, the
// progress store and the platform services. One Engine per running game; nothing is global.
class Engine {
public:
    // With a data folder the store, the settings and the analytics file live there; without
    // one (tests) everything stays in memory and the settings are the defaults.
    explicit Engine(const std::filesystem::path& dataDir = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log log;
    Time time;
    Input input;
    Gui gui;
    ProgressStore store;
    RenderSettings render;
    Services& services() { return *services_; }
    glm::ivec2 screenSize{1280, 720};
    // Marks that hold for this run of the game and are never saved (a notice shown once a run).
    std::set<std::string> runMarks;
    // Called in the drawing phase of every frame by the front-end that shows the game.
    std::function<void()> onDraw;
    // Called after a scene has replaced the previous one (front-ends drop cached resources).
    std::function<void(Scene&)> onSceneActivated;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown
    std::string SceneNameAt(int index) const;         // empty when out of range

    // Replace the current scene at the end of this frame. False (and a log line) when unknown.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    void ReloadScene();
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    bool SwitchPending() const { return pendingIndex_.has_value() || async_ != nullptr; }
    // The background load in progress, if any (front-ends show its progress).
    const AsyncSceneLoad* asyncLoad() const { return async_.get(); }

    // Named templates ("0_Car" ...), instantiated into a scene at a position and rotation.
    void RegisterTemplate(const std::string& name, ObjectTemplate build);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // Null (and a log line) when no template has that name.
    GameObject* Instantiate(Scene& scene, const std::string& name, const glm::vec3& position,
                            const glm::quat& rotation);

    Scene* activeScene() const { return active_.get(); }
    // Counts scene activations: a caller holding a scene's objects across frames compares it
    // before and after to learn that the scene (and everything it owned) was replaced.
    std::uint64_t sceneActivations() const { return sceneActivations_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Runs one frame of `realDt` seconds: physics, contacts, starts, updates, routines, late
    // updates, drawing, end-of-frame routines, then a pending scene switch.
    void Frame(double realDt);

    // Lets the store commit what has waited long enough, counting the time since its last tick
    // as the longer of `atLeast` (a frame's time) and the real time that passed, so that a
    // headless run, whose frames count fixed time, still commits while it waits in real time.
    void TickStore(double atLeast = 0.0);

    void Quit() { quitRequested_ = true; }
    // Also when a quit signal has been caught (QuitSignals.h).
    bool quitRequested() const;
    // Makes every pending store write durable and waits for it; called at quit.
    void Shutdown();

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::unique_ptr<Scene> Build(int index);
    void Activate(std::unique_ptr<Scene> scene);
    void ApplyPendingSwitch();

    std::filesystem::path dataDir_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, ObjectTemplate> templates_;
    std::unique_ptr<Scene> active_;
    std::optional<int> pendingIndex_;
    std::shared_ptr<AsyncSceneLoad> async_;
    std::unique_ptr<Scene> asyncScene_;
    std::unique_ptr<Services> services_;
    std::uint64_t sceneActivations_ = 0;
    double storeClock_ = 0.0;
    std::chrono::steady_clock::time_point lastStoreTick_ = std::chrono::steady_clock::now();
    bool quitRequested_ = false;
};

}  // namespace bd
