/*
 * Builds the sample's view whenever its controller loads; the view's start schedules the report
 * that it is ready.
 */
#include "ui/view/ui_sample.h"

void UISample::Start() {
    UIView::Start();
    OnUIDidFinish(0);
}

void SampleViewController::Init() {
    uiPrefab = LoadViewPrefabByKey(kPrefabKey);
}

void SampleViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    ui = engine::Ref<UISample>(CreateView<UISample>(uiPrefab));
}
