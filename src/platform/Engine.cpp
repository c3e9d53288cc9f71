/*
 * Drives the game one frame at a time: clocks and input first, then the active scene's physics,
 * hooks and routines, then any scene switch, and last the store's tick. Load requests only record
 * what is wanted; the exchange waits until the scene's hooks for the frame have returned, so a
 * component may ask for a new scene from its own code. A scene's index is its place in the order
 * of registration.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/QuitSignals.h"
#include "platform/Services.h"

namespace bd {

Engine::Engine(const std::filesystem::path& dataDir) : dataDir_(dataDir) {
    if (dataDir_.empty()) {
        services_ = std::make_unique<Services>(std::filesystem::path());
    } else {
        store.Open(dataDir_ / "progress.db", &log);
        services_ = std::make_unique<Services>(dataDir_ / "analytics.jsonl");
        services_->config = LoadGameConfig(dataDir_ / "config.json");
    }
    const GameConfig& c = services_->config;
    services_->reachability.Configure(c.reachabilityHost, c.reachabilityPort,
                                      c.reachabilityTimeoutMs);
}

Engine::~Engine() {
    // Both scenes go before the final save, so whatever their teardown writes to the store is
    // still saved. Leaving this to the implicit member order would free services_ first, as it is
    // declared after them.
    active_.reset();
    asyncScene_.reset();
    Shutdown();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_.push_back({name, std::move(builder)});
}

int Engine::BuildIndexOf(const std::string& name) const {
    // The first match wins, so a second scene registered under the same name is reached only by
    // its index.
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::SceneNameAt(int index) const {
    if (index < 0 || index >= SceneCount()) return {};
    return scenes_[static_cast<std::size_t>(index)].name;
}

bool Engine::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        log.Write("Scene '" + name + "' couldn't be loaded: it is not in the build");
        return false;
    }
    return LoadScene(index);
}

bool Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        log.Write("Scene with build index " + std::to_string(buildIndex) +
                  " couldn't be loaded: it is not in the build");
        return false;
    }
    // A later request in the same frame overwrites an earlier one.
    pendingIndex_ = buildIndex;
    return true;
}

void Engine::ReloadScene() {
    if (active_) LoadScene(active_->buildIndex());
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->scene = name;
    if (BuildIndexOf(name) < 0) {
        log.Write("Scene '" + name + "' couldn't be loaded: it is not in the build");
        // The handle comes back already done, with progress still 0, so a caller waiting on isDone
        // does not wait forever. A background load already under way is left alone.
        load->isDone = true;
        return load;
    }
    async_ = load;
    // Drops a scene built for an earlier request; otherwise the next pass would take it for the
    // one now asked for.
    asyncScene_.reset();
    return load;
}

void Engine::RegisterTemplate(const std::string& name, ObjectTemplate build) {
    templates_[name] = std::move(build);
}

GameObject* Engine::Instantiate(Scene& scene, const std::string& name, const glm::vec3& position,
                                const glm::quat& rotation) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log.Write("No template named '" + name + "'");
        return nullptr;
    }
    GameObject* root = it->second(scene);
    // A builder may return null, which is passed on to the caller. The placement is relative to
    // the root's parent, if the builder gave it one.
    if (root) {
        root->transform.position = position;
        root->transform.rotation = rotation;
    }
    return root;
}

std::unique_ptr<Scene> Engine::Build(int index) {
    auto& entry = scenes_[static_cast<std::size_t>(index)];
    auto scene = std::make_unique<Scene>(*this, entry.name, index);
    entry.builder(*scene);
    return scene;
}

void Engine::Activate(std::unique_ptr<Scene> scene) {
    // Every switch hands the previous scene's writes to the store's writer.
    store.SaveInBackground();
    // The old scene is freed before the new one takes its place, though the new one is already
    // built, so both exist together for a while.
    active_.reset();
    active_ = std::move(scene);
    // Counted before the scene's activation, so code run by it already sees the new number.
    ++sceneActivations_;
    active_->Activate();
    if (onSceneActivated) onSceneActivated(*active_);
}

void Engine::ApplyPendingSwitch() {
    if (pendingIndex_) {
        int index = *pendingIndex_;
        // Cleared before building, so that a load requested by the new scene's builder or
        // activation stays pending for the next frame. A direct load also cancels a background
        // one.
        pendingIndex_.reset();
        async_.reset();
        asyncScene_.reset();
        Activate(Build(index));
        return;
    }
    if (!async_) return;
    if (!asyncScene_) {
        // First pass: build the objects while the current scene stays on screen.
        asyncScene_ = Build(BuildIndexOf(async_->scene));
        async_->progress = 0.9f;
        return;
    }
    // Tested only on a pass after the build: a load requested during frame 10 is built at the end
    // of that frame and takes over at the end of frame 11 at the earliest. Until it is allowed,
    // progress stays at 0.9.
    if (async_->allowSceneActivation) {
        // Taking the handle out first leaves async_ free for a background load started during
        // activation.
        auto load = std::move(async_);
        Activate(std::move(asyncScene_));
        load->progress = 1.f;
        load->isDone = true;
    }
}

void Engine::Frame(double realDt) {
    time.unscaledDeltaTime = realDt;
    // Only the scaled clock follows timeScale: at 0.5, a frame of 0.02 s advances it by 0.01 s. At
    // 0 it stands still, yet the hooks still run.
    time.deltaTime = realDt * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += realDt;
    time.realtimeSinceStartup += realDt;
    ++time.frameCount;
    input.BeginFrame(realDt);
    services_->reachability.Poll();
    services_->clock.Tick(realDt);

    // Before the first scene there is nothing to run, but the switch below is still applied, which
    // is how the first scene gets in.
    if (Scene* s = active_.get()) {
        s->StepPhysics(time.deltaTime);
        s->RunStarts();
        s->RunHook(Hook::Update);
        s->ResumeRoutines(false);
        s->RunHook(Hook::LateUpdate);
        gui.Clear();
        s->RunHook(Hook::OnGUI);
        if (onDraw) onDraw();
        s->ResumeRoutines(true);
        s->FlushDestroyed();
    }
    input.EndFrame();
    ApplyPendingSwitch();
    TickStore(realDt);
}

void Engine::TickStore(double atLeast) {
    const auto now = std::chrono::steady_clock::now();
    const double real = std::chrono::duration<double>(now - lastStoreTick_).count();
    lastStoreTick_ = now;
    // A frame counted as 0.02 s that took 0.5 s adds 0.5; one that took 0.001 s adds 0.02.
    storeClock_ += std::max(atLeast, real);
    store.Tick(storeClock_);
}

bool Engine::quitRequested() const { return quitRequested_ || CaughtQuitSignal() != 0; }

// Quitting waits until every write is on disk.
void Engine::Shutdown() { store.SaveStore(); }

}  // namespace bd
