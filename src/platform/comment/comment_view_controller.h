#pragma once
/// The rating store list's controller: shown over another screen, it builds the list's view each time and passes
/// on which store was tapped.
///
///     CommentViewController& list = CommentViewController::main();
///     list.callBackClick = AppVersion::OnUICommentDidClickDelegate(this, &Owner::OnStoreChosen);
///     list.Show(nullptr, nullptr);
///
/// The view is ui_comment.h.

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "platform/version/app_version.h"
#include "ui/view/pop_view_controller.h"

class UIComment;

class CommentViewController : public PopViewController, public Singleton<CommentViewController> {
public:
    static constexpr const char* kPrefab = "Common/Prefab/Comment/UIComment";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    /// The live view; null while the list is not shown.
    engine::Ref<UIComment> ui;
    /// Told which store was tapped.
    AppVersion::OnUICommentDidClickDelegate callBackClick;

    void Init();
    void ViewDidLoad() override;

    void CreateUI();
    void OnUICommentDidClick(ItemInfo* item);
};
