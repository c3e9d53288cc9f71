/*
 * Runs a shadow editor on small hand-made scenes and reads the shadow flags of the renderers to
 * tell when it ran and what it reached. The first test steps the frames itself, because it has to
 * look between the scene's creation and its start; the second uses the fixture's Load, which runs
 * past both.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "settings/MeshShadowEditor.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// One pair of editor settings with the moments at which its edit must be visible. An edit made at
// creation still shows after the start, so the first row expects true twice.
struct Case {
    const char* name;
    bool useStart, callManually;
    bool editedAtCreation, editedAtStart;
};

// The editor asks for no shadows either way; which renderers it reached shows when it ran.
TEST(MeshShadowEditorTest, EditsTheObjectAndItsDescendantsWhenItsSettingsSay) {
    // Calling by hand outranks the start setting: with both on, the last row expects no edit at
    // either moment.
    const Case cases[] = {
        {"at creation", false, false, true, true},
        {"at the scene's start", true, false, false, true},
        {"only when called", false, true, false, false},
        {"only when called, start asked too", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SceneFixture fx;
        MeshShadowEditor* editor = nullptr;
        // The scene builder fills these through its reference capture when the first frame builds
        // the scene, so they are null until then.
        MeshRenderer *own = nullptr, *child = nullptr, *hiddenChild = nullptr;
        bool createdEdit = false;
        fx.engine.RegisterScene("Edit", [&](Scene& s) {
            GameObject* root = s.CreateObject("Model");
            own = root->AddComponent<MeshRenderer>();
            child = s.CreateObject("Wheel", root)->AddComponent<MeshRenderer>();
            GameObject* off = s.CreateObject("Spare", root);
            hiddenChild = off->AddComponent<MeshRenderer>();
            // An inactive child shows that the edit goes by the hierarchy and not by what is
            // active.
            off->SetActive(false);
            editor = root->AddComponent<MeshShadowEditor>();
            editor->editCastingShadows = true;
            editor->editReceivingShadows = true;
            editor->useStart = c.useStart;
            editor->callManually = c.callManually;
        });
        fx.engine.LoadScene("Edit");
        fx.engine.Frame(test::SceneFixture::kDt);  // built and awake, not started
        // Read now and kept, because the next frame runs Start and may change the same flag.
        createdEdit = !own->castShadows;
        fx.engine.Frame(test::SceneFixture::kDt);
        EXPECT_EQ(createdEdit, c.editedAtCreation);
        for (MeshRenderer* r : {own, child, hiddenChild}) {
            EXPECT_EQ(!r->castShadows, c.editedAtStart) << r->gameObject().name;
            EXPECT_EQ(!r->receiveShadows, c.editedAtStart) << r->gameObject().name;
        }
        // The direct call must work under each setting, including the rows where nothing has been
        // edited so far.
        editor->EditRenderers();
        EXPECT_FALSE(hiddenChild->castShadows);
        EXPECT_FALSE(hiddenChild->receiveShadows);
    }
}

TEST(MeshShadowEditorTest, OnlyTheAskedFlagChanges) {
    test::SceneFixture fx;
    MeshRenderer* r = nullptr;
    fx.Load([&](Scene& s) {
        GameObject* o = s.CreateObject("Lamp");
        r = o->AddComponent<MeshRenderer>();
        // Starts opposite to what the editor will set, so a true flag afterwards proves the edit.
        // Receiving is not asked for and must keep its initial true.
        r->castShadows = false;
        auto* editor = o->AddComponent<MeshShadowEditor>();
        editor->editCastingShadows = true;
        editor->castShadows = true;
    });
    EXPECT_TRUE(r->castShadows);
    EXPECT_TRUE(r->receiveShadows);
}

}  // namespace
}  // namespace bd
