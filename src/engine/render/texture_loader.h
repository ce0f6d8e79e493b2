#pragma once
/// Pictures from the app's resources and from bytes, decoded once and cached for the run by resolved path.
///
///     auto texture = LoadTextureResource(run, "Common/UI/btn", &error);   // .png or .jpg

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture2d.h"

namespace engine {

class Run;

/// The picture at a resource path (".png" or ".jpg" is tried), cached; nullptr with `error` set when there is none
/// or it cannot be decoded.
std::shared_ptr<Texture2D> LoadTextureResource(Run& run, std::string_view path, std::string* error);
/// Decodes PNG or JPEG bytes; `name` names them in the error.
std::shared_ptr<Texture2D> LoadTextureBytes(std::string_view bytes, std::string name, std::string* error);

}  // namespace engine
