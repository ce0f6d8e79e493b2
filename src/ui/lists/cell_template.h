#pragma once
/// A template that a list makes its rows or items from, named by path in the list's own template and loaded, through
/// the template cache, when that template loads:
///
///     "UILanguage": {"cellItemPrefab": "Common/Prefab/Setting/UILanguageCellItem", "tableView": "@Table"}
///
/// A path with no template behind it fails the list's template, naming the path.

#include <memory>
#include <string>

#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"

struct CellTemplate {
    std::string path;
    std::shared_ptr<const engine::Prefab> prefab;

    explicit operator bool() const { return prefab != nullptr; }
    /// Loads the template at `templatePath`; none when there is no such template.
    static CellTemplate Load(const std::string& templatePath);
};

template <>
struct engine::FieldCodec<CellTemplate> {
    static void Read(const Json& value, CellTemplate& field, FieldContext& context);
    static bool Write(const CellTemplate& field, Json& out);
};
