/*
 * Builds the store list's view at each load and relays its taps to whoever set callBackClick; the
 * view's callback finds the controller through main() and so holds no pointer to it.
 */
#include "platform/comment/comment_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "platform/comment/ui_comment.h"

void CommentViewController::Init() {
    uiPrefab = PrefabCache::main().Load(kPrefab);
}

void CommentViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

void CommentViewController::CreateUI() {
    ui = CreateView<UIComment>(uiPrefab);
    if (!ui) return;
    ui->callBackClick = AppVersion::OnUICommentDidClickDelegate::Unbound(
        [](ItemInfo* item) { CommentViewController::main().OnUICommentDidClick(item); });
}

void CommentViewController::OnUICommentDidClick(ItemInfo* item) {
    callBackClick(item);
}
