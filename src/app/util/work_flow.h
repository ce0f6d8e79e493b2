#pragma once
/// The frame of a work queue: a component that collects work items in order. A game that needs one fills in what a
/// run, its start, its progress and its end do; here they do nothing.
///
///     WorkFlow& flow = object.AddComponent<WorkFlow>();
///     flow.AddWork(std::make_shared<WorkItem>());

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class WorkItem {
public:
    virtual ~WorkItem() = default;
    virtual void Run() {}
    virtual void OnWorkStart() {}
    virtual void OnWorkFinish() {}
    virtual void OnWorkProcess() {}
};

class WorkFlow : public engine::Component {
public:
    int indexItem = 0;
    /// Made on the first `AddWork`.
    std::optional<std::vector<std::shared_ptr<WorkItem>>> listItem;

    void AddWork(std::shared_ptr<WorkItem> item) {
        if (!listItem) listItem.emplace();
        listItem->push_back(std::move(item));
    }
    virtual void Run() {}
    virtual void OnWorkStart() {}
    virtual void OnWorkFinish() {}
    virtual void OnWorkProcess() {}
};
