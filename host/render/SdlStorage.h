#pragma once

#include <filesystem>

namespace host::render {

// The folder an app made with SDL keeps its save and log in: on Android the app's internal
// storage; elsewhere SDL's folder for the app's own files, which on Linux is the headless game's
// default too ($XDG_DATA_HOME/lanethrow, else ~/.local/share/lanethrow). Throws
// std::runtime_error when SDL cannot tell.
std::filesystem::path AppDataFolder();

}  // namespace host::render
