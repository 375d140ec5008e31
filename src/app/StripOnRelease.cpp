/*
 * Passes its whole game object to Destroy from the creation callback.
 */
#include "app/StripOnRelease.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

void StripOnRelease::OnCreated() {
  eng::Destroy(gameObject());
}
