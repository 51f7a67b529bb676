/*
 * Death starts a race between two signals: the animator reporting the end of the death clip and a
 * tween timer of `longestWait` seconds. Whichever comes first calls Remove, which cancels the
 * timer and despawns the unit. `dying_` and `removed_` carry the state between these calls, and
 * OnEnable resets both.
 */
#include "game/health/DespawnAfterDeathClip.h"

#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/tween/TweenManager.h"

void DespawnAfterDeathClip::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<DespawnAfterDeathClip>("DespawnAfterDeathClip")
      .Field("healthSystem", &DespawnAfterDeathClip::healthSystem)
      .Field("animator", &DespawnAfterDeathClip::animator)
      .Field("deathState", &DespawnAfterDeathClip::deathState)
      .Field("longestWait", &DespawnAfterDeathClip::longestWait, host::content::Min(0));
}

void DespawnAfterDeathClip::OnCreate() {
  if (!healthSystem) healthSystem = GetComponentInChildren<HealthSystemLogic::HealthSystem>(true);
  if (!animator) animator = GetComponent<host::Animator>();
  if (!healthSystem) {
    Engine().Log().Error("DespawnAfterDeathClip on '" + GameObject().Name() + "' has no health system to follow.");
    return;
  }
  healthSystem->OnDied.Add(this, &DespawnAfterDeathClip::HealthSystem_OnDied);
  if (animator) animator->OnClipEnded.Add(this, &DespawnAfterDeathClip::Animator_OnClipEnded);
}

// A unit taken from a pool lives again.
void DespawnAfterDeathClip::OnEnable() {
  dying_ = false;
  removed_ = false;
}

void DespawnAfterDeathClip::OnDestroy() {
  if (healthSystem) healthSystem->OnDied.Remove(this, &DespawnAfterDeathClip::HealthSystem_OnDied);
  if (animator) animator->OnClipEnded.Remove(this, &DespawnAfterDeathClip::Animator_OnClipEnded);
}

void DespawnAfterDeathClip::HealthSystem_OnDied(HealthAffectInfo&) {
  if (dying_) return;
  dying_ = true;
  // Without the state no clip end can be expected, so waiting would only leave the body standing
  // for the full `longestWait`.
  if (!animator || !animator->HasState(deathState)) {
    Remove();
    return;
  }
  Engine()
      .Service<host::tween::TweenManager>()
      .NewSequence()
      .SetTarget(this)
      .AppendInterval(longestWait)
      .AppendCallback([this] { Remove(); })
      .Play();
}

void DespawnAfterDeathClip::Animator_OnClipEnded(const std::string& state) {
  // Other clips end during a unit's life too, so both the death and the state name must match.
  if (dying_ && state == deathState) Remove();
}

void DespawnAfterDeathClip::Remove() {
  // Makes removal happen once per life, since the clip's end and the timer can both lead here.
  if (removed_) return;
  removed_ = true;
  // The timer has this component as its target, so this cancels it; left running, it could fire
  // into the unit's next life after reuse.
  Engine().Service<host::tween::TweenManager>().KillAll(this);
  ExtensionComponent::Despawn(*this, false);
}
