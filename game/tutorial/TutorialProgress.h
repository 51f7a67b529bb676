#pragma once

#include <string>

class EnemiesController;

namespace host {
class Engine;
class GameObject;
}  // namespace host

namespace Tallowick::Pinecrest::Tutorial::TutorialProgress {

// Whether the save lists the tutorial as completed; nothing is saved of one left half-way, so a
// player who quits in the middle sees it again from the start.
bool IsCompleted(const std::string& id);
// The tutorial's first step, as the log tells it.
void Started(host::Engine& engine, const std::string& id);
// Lists the tutorial in the save, which is written at once.
void Completed(host::Engine& engine, const std::string& id);
// The end of a tutorial, completed or skipped: its object goes and the enemies start.
void End(host::GameObject& tutorial, EnemiesController& roster);

}  // namespace Tallowick::Pinecrest::Tutorial::TutorialProgress
