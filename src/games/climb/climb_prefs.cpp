/*
 * Keeps each switch as an int in the current run's preferences, where a missing key reads as 0.
 */
#include "games/climb/climb_prefs.h"

#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

bool ClimbPrefs::GetBool(const std::string& key) {
    return engine::Run::Current().prefs().GetInt(key, 0) == 1;
}

void ClimbPrefs::SetBool(const std::string& key, bool value) {
    engine::Run::Current().prefs().SetInt(key, value ? 1 : 0);
}
