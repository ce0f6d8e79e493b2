#pragma once
/// What the foundation asks of the root scene component, which stands above it: the root sets these when it starts,
/// and they are dropped with it.
///
///     RootHooks::main().UpdateLanguage = engine::Delegate<void()>(this, &AppSceneBase::UpdateLanguage);

#include "app/core/singleton.h"
#include "engine/scene/delegate.h"

struct RootHooks : Singleton<RootHooks> {
    /// The root's statistics and ad set-up after the privacy consent (`Common::OnPrivacyFinish`).
    engine::Delegate<void()> OnPrivacyFinish;
    /// Refreshes every view's texts (`Language::SetLanguage` with a refresh).
    engine::Delegate<void()> UpdateLanguage;
};
