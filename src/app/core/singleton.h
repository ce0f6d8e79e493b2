#pragma once
/// How the app's singletons live: in the run, not in C++ statics, so that a test can end the app and start it again.
///
///     class Config : public Singleton<Config> { public: void Init(); ... };
///     Config::main().appKeyType;          // made on first use; Init runs after it is stored
///
///     class AppSceneBase : public engine::Component, public SceneMain<AppSceneBase> { ... };
///     void AppSceneBase::Awake() { if (!main()) SetMain(this); }
///     AppSceneBase::main()->LayOut();     // nullptr until a component has claimed it, and again once it is gone

#include "engine/scene/handle.h"
#include "engine/scene/run.h"

template <class T>
class Singleton {
public:
    static T& main() { return engine::Run::Current().Main<T>(); }
};

template <class T>
class SceneMain {
public:
    /// The component that claimed the slot in this run, or nullptr.
    static T* main() { return engine::Run::Current().Main<Slot>().component.Get(); }
    static void SetMain(T* component) { engine::Run::Current().Main<Slot>().component = engine::Ref<T>(component); }

private:
    struct Slot {
        engine::Ref<T> component;
    };
};
