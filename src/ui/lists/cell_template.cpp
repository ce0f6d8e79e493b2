/*
 * Turns a path in a list's data into a shared, loaded template, and back into the path alone.
 */
#include "ui/lists/cell_template.h"

#include <nlohmann/json.hpp>

#include "app/resources/prefab_cache.h"

CellTemplate CellTemplate::Load(const std::string& templatePath) {
    return {templatePath, PrefabCache::main().Load(templatePath)};
}

void engine::FieldCodec<CellTemplate>::Read(const Json& value, CellTemplate& field, FieldContext& context) {
    std::string path;
    FieldCodec<std::string>::Read(value, path, context);
    // An empty path clears the field and is no failure; only a path that finds nothing fails the
    // load.
    if (path.empty()) {
        field = {};
        return;
    }
    field = CellTemplate::Load(path);
    if (!field) context.Fail("no template '" + path + "'");
}

bool engine::FieldCodec<CellTemplate>::Write(const CellTemplate& field, Json& out) {
    out = field.path;
    return true;
}
