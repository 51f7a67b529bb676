/*
 * Runs the tutorial from start to end. OnStart either ends it at once, when its id is already
 * saved, or listens for a hit on the chosen enemy and loops the hand demonstration. The first hit
 * stops the loop, saves the id and ends the tutorial. Both ways finish in Disable, which also sets
 * the enemies going.
 */
#include "game/tutorial/TutorialCore.h"

#include <string>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerLaneDefiner.h"
#include "game/tutorial/TutorialProgress.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/tween/TweenManager.h"

namespace Tallowick::Pinecrest::Tutorial {

void TutorialCore::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  registry.Component<TutorialCore>("Tallowick::Pinecrest::Tutorial::TutorialCore")
      .Field("id", &TutorialCore::id, Required())
      .Field("durationDelayBefore", &TutorialCore::durationDelayBefore)
      .Field("durationSwipe", &TutorialCore::durationSwipe)
      .Field("easeSwipe", &TutorialCore::easeSwipe)
      .Field("durationDelayAfter", &TutorialCore::durationDelayAfter)
      .Field("enemy", &TutorialCore::enemy, Required())
      .Field("hand", &TutorialCore::hand, Required());
}

void TutorialCore::OnInject(host::DiContainer& container) {
  lanePlayer = container.Resolve<PlayerLaneDefiner>();
  player = container.Resolve<PlayerEntity>();
  enemiesController = container.Resolve<EnemiesController>();
}

void TutorialCore::OnStart() {
  // A completed tutorial still has to pass through Disable, since that activates the enemies;
  // returning alone would leave them waiting.
  if (TutorialProgress::IsCompleted(id)) {
    Disable();
    return;
  }
  IninitiateTutorial();
}

void TutorialCore::IninitiateTutorial() {
  TutorialProgress::Started(Engine(), id);
  enemy->OnAnyHitTaken.Add(this, &TutorialCore::Enemy_OnAnyHitTaken);
  PlayDemonstration();
}

void TutorialCore::Enemy_OnAnyHitTaken() {
  Complete();
  // Without this, later hits on the same enemy would complete the tutorial again and append its id
  // to the save once more.
  enemy->OnAnyHitTaken.Remove(this, &TutorialCore::Enemy_OnAnyHitTaken);
}

// On unscaled time, so a paused battle does not stop it. Targeted at the hand, whose destruction
// ends it.
void TutorialCore::PlayDemonstration() {
  // The lane's right edge is projected to the screen now, so a camera move during this repetition
  // shows only in the next one.
  const host::tween::Tween swipe = hand->SwipeToWorldPos(lanePlayer->RightEdge(), durationSwipe).SetEase(easeSwipe);
  // With the default durations one repetition takes 0.5 + 1.25 + 0.5 = 2.25 seconds. The player's
  // position is read when the first callback runs, and completion builds a fresh sequence instead
  // of looping this one, so both ends of the slide are renewed.
  currentSequence = Engine()
                        .Service<host::tween::TweenManager>()
                        .NewSequence()
                        .SetTarget(hand.Get())
                        .AppendCallback([this] { hand->PointOn(*player); })
                        .AppendCallback([this] { hand->SetState(HandPointer::State::Pointing); })
                        .AppendInterval(durationDelayBefore)
                        .AppendCallback([this] { hand->SetState(HandPointer::State::Pressing); })
                        .Append(swipe)
                        .AppendCallback([this] { hand->SetState(HandPointer::State::Pointing); })
                        .AppendInterval(durationDelayAfter)
                        .SetUnscaled()
                        .OnComplete([this] { PlayDemonstration(); })
                        .Play();
}

void TutorialCore::Complete() {
  // A killed sequence does not complete, so its completion callback starts no further repetition.
  currentSequence.Kill();
  TutorialProgress::Completed(Engine(), id);
  Disable();
}

void TutorialCore::Disable() { TutorialProgress::End(GameObject(), *enemiesController); }

// The demonstration's callbacks reach this component; the hand may outlive it.
void TutorialCore::OnDestroy() { currentSequence.Kill(); }

}  // namespace Tallowick::Pinecrest::Tutorial
