/*
 * Pairs the enumerators of Ease and LoopType with text names and hands both tables to the registry
 * it is given. One call makes two registrations, neither of which reads anything from the other,
 * and no state is kept here between calls.
 */
#include "host/tween/TweenTypes.h"

#include "host/content/TypeBuilder.h"
#include "host/tween/Ease.h"
#include "host/tween/TweenOptions.h"

namespace host::tween {

// The registry is only borrowed for the length of the call, as no reference to it is stored here.
void RegisterTweenTypes(content::TypeRegistry& registry) {
  // Each name is a string literal with no tie to its enumerator, so the compiler notices neither a
  // misspelt name nor an ease missing from the list; adding or renaming an ease needs a matching
  // edit here. Unset is listed as well: it is what a slot's ease starts out as, while a runner
  // holds the manager's default in its place.
  registry.Enum<Ease>("host::tween::Ease", {{"Unset", Ease::Unset},
                                            {"Linear", Ease::Linear},
                                            {"InSine", Ease::InSine},
                                            {"OutSine", Ease::OutSine},
                                            {"InOutSine", Ease::InOutSine},
                                            {"InQuad", Ease::InQuad},
                                            {"OutQuad", Ease::OutQuad},
                                            {"InOutQuad", Ease::InOutQuad},
                                            {"InCubic", Ease::InCubic},
                                            {"OutCubic", Ease::OutCubic},
                                            {"InOutCubic", Ease::InOutCubic},
                                            {"InQuart", Ease::InQuart},
                                            {"OutQuart", Ease::OutQuart},
                                            {"InOutQuart", Ease::InOutQuart},
                                            {"InQuint", Ease::InQuint},
                                            {"OutQuint", Ease::OutQuint},
                                            {"InOutQuint", Ease::InOutQuint},
                                            {"InExpo", Ease::InExpo},
                                            {"OutExpo", Ease::OutExpo},
                                            {"InOutExpo", Ease::InOutExpo},
                                            {"InCirc", Ease::InCirc},
                                            {"OutCirc", Ease::OutCirc},
                                            {"InOutCirc", Ease::InOutCirc},
                                            {"InElastic", Ease::InElastic},
                                            {"OutElastic", Ease::OutElastic},
                                            {"InOutElastic", Ease::InOutElastic},
                                            {"InBack", Ease::InBack},
                                            {"OutBack", Ease::OutBack},
                                            {"InOutBack", Ease::InOutBack},
                                            {"InBounce", Ease::InBounce},
                                            {"OutBounce", Ease::OutBounce},
                                            {"InOutBounce", Ease::InOutBounce}});
  // No entry stands for an unset loop type, as Unset does for Ease; a new runner starts with
  // Restart.
  registry.Enum<LoopType>("host::tween::LoopType", {{"Restart", LoopType::Restart},
                                                    {"Yoyo", LoopType::Yoyo},
                                                    {"Incremental", LoopType::Incremental}});
}

}  // namespace host::tween
