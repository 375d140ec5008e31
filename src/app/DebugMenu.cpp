/*
 * Lets the singleton base set itself up, then destroys the whole game object, not just this
 * component.
 */
#include "app/DebugMenu.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

void DebugMenu::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Destroy(gameObject());
}
