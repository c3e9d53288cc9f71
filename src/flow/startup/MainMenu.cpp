/*
 * Switches an optional overlay around a scene load and passes the quit request on.
 */
#include "flow/startup/MainMenu.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

void MainMenu::LoadLevel(const std::string& name) {
    if (Loading) Loading->SetActive(true);
    // LoadScene stands first in the condition so that the scene loads even when Loading is null.
    if (!engine().LoadScene(name) && Loading) Loading->SetActive(false);
}

void MainMenu::Exit() { engine().Quit(); }

void MainMenu::Describe(Describer& d) {
    d.Field("Loading", Loading);
    d.Op("LoadLevel", [this](const std::string& name) { LoadLevel(name); });
    d.Op("Exit", [this] { Exit(); });
}

}  // namespace bd
