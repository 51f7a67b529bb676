#include "game/battle/StunEffect.h"

#include "host/content/TypeBuilder.h"

void StunEffect::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<StunEffect>("StunEffect")
      .Field("enemy", &StunEffect::enemy)
      .Field("effect", &StunEffect::effect, host::content::Required());
}

// Never unsubscribed: the unit's lists drop this handler once it is destroyed.
void StunEffect::OnStart() {
  if (!enemy) return;
  enemy->OnStunTaken.Add(this, &StunEffect::StartStun);
  enemy->OnStunEnd.Add(this, &StunEffect::EndStun);
}

void StunEffect::StartStun() { effect->Play(); }

void StunEffect::EndStun() { effect->Stop(); }
