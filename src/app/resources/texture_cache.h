#pragma once
/// Textures by path, loaded once and kept for the run: the pictures that widgets, cells and panels put on screen.
/// A path is looked for as a streaming asset first, then as a packaged resource, then as a plain file; a fetched
/// picture is kept under its URL. Not the engine's own picture cache, which templates use: a texture from here may be
/// painted on without changing a template's picture.
///
///     std::shared_ptr<engine::Texture2D> tex = TextureCache::main().Load("App/UI/Home/Bg.png");
///     TextureCache::main().LoadByKey("IMAGE_HOME_BG");            // through the image table
///     auto fresh = TextureCache::main().Load(path, false);        // decoded anew, not kept
///
/// A blank path, or one that no source has, gives null.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/singleton.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

class TextureCache : public Singleton<TextureCache> {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    /// Plain textures by the path they were loaded from, or by URL.
    std::map<std::string, TexturePtr, std::less<>> dicItem;
    /// Textures drawn once through a material, by the path alone.
    std::map<std::string, TexturePtr, std::less<>> dicItemMat;

    void Init() {}
    TexturePtr Load(std::string_view filepath, bool isCache = true);
    TexturePtr LoadByKey(std::string_view key);
    TexturePtr LoadImageKey(std::string_view key) { return LoadByKey(key); }
    bool IsInCache(std::string_view filepath) const { return dicItem.find(filepath) != dicItem.end(); }
    /// Adds a texture under a key that is not yet there; an existing entry is kept.
    void AddCache(std::string_view key, TexturePtr tex);
    /// The path's texture tinted by the material's "_Color", as an unlit material draws it; made once per path, so
    /// a second material for the same path gets the first one's picture.
    TexturePtr Load(std::string_view filepath, const engine::Material& mat);

    /// Let go of the texture of the key; the pictures that show it keep it until they change.
    void DeleteItem(std::string_view key);
    void DeleteItemMat(std::string_view key);
    void DestoryAllItem() { dicItem.clear(); }
    void DestoryAllItemMat() { dicItemMat.clear(); }
};
