/*
 * Loads the learn view's template in `Init`, which must run before `ViewDidLoad` builds a view
 * from it.
 */
#include "games/learn/game_learn_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "games/learn/ui_game_learn.h"

void GameLearnViewController::Init() {
    uiPrefab = PrefabCache::main().LoadByKey<UIGameLearn>(kKeyPrefab);
}

void GameLearnViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    ui = engine::Ref<UIGameLearn>(CreateView<UIGameLearn>(uiPrefab));
}
